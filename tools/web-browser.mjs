// Drives Debian's headless Chromium over the DevTools protocol for tools/web-test.sh: loads the
// page, runs automation commands in it, takes screenshots, hides and reloads it.
// Needs node 20 with --experimental-websocket (node 22 has WebSocket built in).
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

export class Browser {
    static async launch({ width, height, chromium = process.env.CHROMIUM || "chromium" }) {
        const profile = mkdtempSync(join(tmpdir(), "ng-chromium-"));
        const args = [
            "--headless=new", "--remote-debugging-port=0", `--user-data-dir=${profile}`,
            `--window-size=${width},${height}`, "--enable-unsafe-swiftshader",
            "--use-angle=swiftshader", "--autoplay-policy=no-user-gesture-required",
            // The closed network refuses Chromium's own background connections.
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-quic", "--no-first-run", "--no-default-browser-check",
            "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
        ];
        if (process.getuid?.() === 0) args.push("--no-sandbox");
        const child = spawn(chromium, [...args, "about:blank"], { stdio: ["ignore", "ignore", "pipe"] });
        const address = await new Promise((resolve, reject) => {
            let seen = "";
            const timer = setTimeout(() => reject(new Error(`chromium did not start:\n${seen}`)), 30000);
            child.stderr.on("data", (chunk) => {
                seen += chunk;
                const match = /DevTools listening on (ws:\/\/\S+)/.exec(seen);
                if (match) {
                    clearTimeout(timer);
                    resolve(match[1]);
                }
            });
            child.on("exit", (code) => reject(new Error(`chromium exited (${code}):\n${seen}`)));
        });
        const browser = new Browser(child, profile, new WebSocket(address));
        await new Promise((resolve, reject) => {
            browser.socket.onopen = resolve;
            browser.socket.onerror = () => reject(new Error("no DevTools connection"));
        });
        const { targetId } = await browser.send("Target.createTarget", { url: "about:blank" });
        const { sessionId } = await browser.send("Target.attachToTarget", { targetId, flatten: true });
        browser.session = sessionId;
        await browser.page("Page.enable");
        await browser.page("Runtime.enable");
        await browser.page("Emulation.setDeviceMetricsOverride",
            { width, height, deviceScaleFactor: 1, mobile: false });
        return browser;
    }

    constructor(child, profile, socket) {
        this.child = child;
        this.profile = profile;
        this.socket = socket;
        this.nextId = 1;
        this.waiting = new Map();
        this.console = [];
        socket.onmessage = (message) => {
            const data = JSON.parse(message.data);
            if (data.id && this.waiting.has(data.id)) {
                const { resolve, reject } = this.waiting.get(data.id);
                this.waiting.delete(data.id);
                if (data.error) reject(new Error(`${data.error.message} ${data.error.data || ""}`));
                else resolve(data.result);
            } else if (data.method === "Runtime.consoleAPICalled") {
                this.console.push(data.params.args.map((a) => a.value ?? a.description).join(" "));
            } else if (data.method === "Runtime.exceptionThrown") {
                this.console.push("exception: " + data.params.exceptionDetails.exception?.description);
            }
        };
    }

    send(method, params = {}, sessionId = undefined) {
        const id = this.nextId++;
        this.socket.send(JSON.stringify({ id, method, params, sessionId }));
        return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
    }

    page(method, params = {}) {
        return this.send(method, params, this.session);
    }

    // The value of a JS expression in the page (awaited when it is a promise).
    async evaluate(expression) {
        const { result, exceptionDetails } = await this.page("Runtime.evaluate",
            { expression, awaitPromise: true, returnByValue: true });
        if (exceptionDetails)
            throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
        return result.value;
    }

    async waitFor(expression, what, seconds = 60) {
        const end = Date.now() + seconds * 1000;
        while (Date.now() < end) {
            if (await this.evaluate(expression).catch(() => false)) return;
            await sleep(100);
        }
        throw new Error(`timed out waiting for ${what}\n${this.console.slice(-20).join("\n")}`);
    }

    async screenshot() {
        const { data } = await this.page("Page.captureScreenshot", { format: "png" });
        return Buffer.from(data, "base64");
    }

    async close() {
        this.socket.close();
        this.child.kill();
        await new Promise((done) => this.child.once("exit", done));
        rmSync(this.profile, { recursive: true, force: true });
    }
}
