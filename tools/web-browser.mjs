// Drives Debian's headless Chromium over the DevTools protocol for tools/web-test.sh: loads the
// page, runs automation commands in it, takes screenshots, hides and reloads it, and opens a new
// tab in its place.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

export class Browser {
    static async launch({ width, height, chromium = process.env.CHROMIUM || "chromium" }) {
        const profile = mkdtempSync(join(tmpdir(), "ng-chromium-"));
        const args = [
            "--headless=new", "--remote-debugging-pipe", `--user-data-dir=${profile}`,
            `--window-size=${width},${height}`, "--enable-unsafe-swiftshader",
            "--use-angle=swiftshader",
            // The closed network refuses Chromium's own background connections.
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-quic", "--no-first-run", "--no-default-browser-check",
            "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
            // Containers give /dev/shm a few megabytes only.
            "--disable-dev-shm-usage",
        ];
        if (process.getuid?.() === 0) args.push("--no-sandbox");
        // The protocol runs over the child's file descriptors 3 (to it) and 4 (from it).
        // In a process group of its own, so that its helpers go with it.
        const child = spawn(chromium, [...args, "about:blank"],
            { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"], detached: true });
        let stderr = "";
        child.stderr.on("data", (chunk) => { stderr = (stderr + chunk).slice(-4000); });
        // Chromium goes with this script, however it ends.
        process.on("exit", () => Browser.killGroup(child));
        for (const signal of ["SIGINT", "SIGTERM"]) process.on(signal, () => process.exit(1));
        const browser = new Browser(child, profile);
        child.on("exit", (code) => browser.fail(new Error(`chromium exited (${code}):\n${stderr}`)));
        const { targetId } = await browser.send("Target.createTarget", { url: "about:blank" });
        const { sessionId } = await browser.send("Target.attachToTarget", { targetId, flatten: true });
        browser.targetId = targetId;
        browser.session = sessionId;
        browser.metrics = { width, height, deviceScaleFactor: 1, mobile: false };
        await browser.preparePage();
        return browser;
    }

    async preparePage() {
        await this.page("Page.enable");
        await this.page("Runtime.enable");
        await this.page("Emulation.setDeviceMetricsOverride", this.metrics);
    }

    constructor(child, profile) {
        this.child = child;
        this.profile = profile;
        this.nextId = 1;
        this.waiting = new Map();
        this.console = [];
        // Called with every event of the protocol (Network.loadingFinished, ...).
        this.listeners = [];
        this.failure = null;
        let pending = "";
        child.stdio[4].setEncoding("utf8");
        child.stdio[4].on("data", (chunk) => {
            pending += chunk;
            let end;
            while ((end = pending.indexOf("\0")) >= 0) {
                this.receive(JSON.parse(pending.slice(0, end)));
                pending = pending.slice(end + 1);
            }
        });
    }

    receive(data) {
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
        if (data.method) for (const listener of this.listeners) listener(data);
    }

    // Every call still waiting, and every later one, fails with `error`.
    fail(error) {
        this.failure ??= error;
        for (const { reject } of this.waiting.values()) reject(error);
        this.waiting.clear();
    }

    // A call the browser has not answered in ten minutes (a page that hangs) fails.
    send(method, params = {}, sessionId = undefined) {
        if (this.failure) return Promise.reject(this.failure);
        const id = this.nextId++;
        this.child.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + "\0");
        return new Promise((resolve, reject) => {
            const timer = setTimeout(() => {
                this.waiting.delete(id);
                reject(new Error(`no answer to ${method} in 600 s\n${this.console.slice(-20).join("\n")}`));
            }, 600000);
            const settle = (finish) => (value) => {
                clearTimeout(timer);
                finish(value);
            };
            this.waiting.set(id, { resolve: settle(resolve), reject: settle(reject) });
        });
    }

    // In the page of launch, or in the tab whose `session` openTab gave.
    page(method, params = {}, session = this.session) {
        return this.send(method, params, session);
    }

    // Another tab of this browser, on the same origin's storage and locks, loading `url`.
    async openTab(url) {
        const { targetId } = await this.send("Target.createTarget", { url });
        const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
        return { targetId, session: sessionId };
    }

    // The page as hidden as a tab in the background is: its visibilitychange handlers run.
    goToTheBackground() {
        return this.evaluate(`Object.defineProperty(document, "hidden", { value: true, configurable: true });
            Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
            document.dispatchEvent(new Event("visibilitychange"));`);
    }

    // The page's tab closed and a new one in its place, on about:blank (a tab a phone discarded,
    // opened again): the same origin's storage, nothing else of the old page's.
    async replacePage() {
        const old = this.targetId;
        const { targetId, session } = await this.openTab("about:blank");
        await this.send("Target.closeTarget", { targetId: old });
        this.targetId = targetId;
        this.session = session;
        await this.preparePage();
    }

    // A tab from openTab, or the browser itself for the page of launch.
    closeTab(tab) {
        return this.send("Target.closeTarget", { targetId: tab.targetId });
    }

    // The value of a JS expression in the page (awaited when it is a promise).
    async evaluate(expression, session = this.session) {
        const { result, exceptionDetails } = await this.page("Runtime.evaluate",
            { expression, awaitPromise: true, returnByValue: true }, session);
        if (exceptionDetails)
            throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
        return result.value;
    }

    async waitFor(expression, what, seconds = 60, session = this.session) {
        const end = Date.now() + seconds * 1000;
        while (Date.now() < end) {
            if (await this.evaluate(expression, session).catch(() => false)) return;
            await sleep(100);
        }
        throw new Error(`timed out waiting for ${what}\n${this.console.slice(-20).join("\n")}`);
    }

    async screenshot() {
        const { data } = await this.page("Page.captureScreenshot", { format: "png" });
        return Buffer.from(data, "base64");
    }

    static killGroup(child) {
        try {
            process.kill(-child.pid, "SIGKILL");
        } catch {
            // gone already
        }
    }

    async close() {
        if (this.child.exitCode === null) {
            const exited = new Promise((done) => this.child.once("exit", done));
            Browser.killGroup(this.child);
            await exited;
        }
        rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    }
}
