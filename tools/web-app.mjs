// The page as an app, for tools/web-test.sh, in headless Chromium as a phone held sideways: the
// first visit and a later one on a throttled slow 4G network (their times and the bytes that came),
// a visit with the server gone that plays an evening, upright pausing the game as the background
// does, every control and text inside an iPhone's safe area, a character outside the font drawn
// as a box, and a new version taking over at the next start with the save kept.
//   node tools/web-app.mjs SITE_LINK PAGE PROGRAM_DIR EVENING_SAVE OUT_DIR
// SITE_LINK: a symbolic link this script points at the page it serves (PAGE, then a next
// version it lays out from PROGRAM_DIR).
import { spawn, spawnSync } from "node:child_process";
import { readFileSync, renameSync, symlinkSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { Browser } from "./web-browser.mjs";

const [siteLink, page, programDir, eveningSave, out] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));
const source = resolve(here, "..");
// Chromium's slow 4G: 1.6 Mbit/s down, 750 kbit/s up, 150 ms.
const SLOW_4G = { offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 93750 };
const FIRST_VISIT_MS = 12000, LATER_VISIT_MS = 1000, DOWNLOAD_BYTES = 2000000;
// An iPhone with a notch held sideways, in CSS pixels: 844x390, the notch on the left.
const PHONE = { width: 844, height: 390, deviceScaleFactor: 2, mobile: true };
const SIDEWAYS = { ...PHONE, screenOrientation: { type: "landscapePrimary", angle: 90 } };
const UPRIGHT = { ...PHONE, width: 390, height: 844, screenOrientation: { type: "portraitPrimary", angle: 0 } };
const INSETS = { top: 0, left: 47, right: 47, bottom: 21 };

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const failures = [];
const check = (ok, what) => {
    console.log(`${ok ? "ok" : "FAILED"}: ${what}`);
    if (!ok) failures.push(what);
};

function pointSiteAt(folder) {
    const next = `${siteLink}.next`;
    symlinkSync(resolve(folder), next);
    renameSync(next, siteLink);
}

// The page's server, started again on the same port after a stop (the same origin, so the same
// storage and service worker).
let server = null;
let port = 0;
async function startServer() {
    server = spawn("/usr/bin/python3", [join(here, "web-serve.py"), siteLink, "--port", String(port)],
        { stdio: ["ignore", "pipe", "inherit"] });
    const line = await new Promise((done) => server.stdout.once("data", (chunk) => done(String(chunk))));
    port = Number(/:(\d+)\/\s*$/.exec(line)[1]);
}
async function stopServer() {
    const gone = new Promise((done) => server.once("exit", done));
    server.kill();
    await gone;
}

const READY = "window.Module && Module.calledRun && Module.ngRun('active startGame')[0].active";
const run = async (browser, commands) => browser.evaluate(`Module.ngRun(${JSON.stringify(commands)})`);
const answer = async (browser, command) => (await run(browser, command))[0];

// Loads the page and waits for the menu to take taps; the time from the start of the navigation
// (the page's own clock, read every 20 ms) and the bytes that came over the network
// (compressed, as sent).
async function visit(browser, url, what) {
    let bytes = 0;
    const counting = (data) => {
        if (data.method === "Network.loadingFinished") bytes += data.params.encodedDataLength;
    };
    browser.listeners.push(counting);
    await browser.page("Page.navigate", { url });
    const end = Date.now() + 120000;
    let ms = null;
    while (ms === null && Date.now() < end) {
        ms = await browser.evaluate(`(${READY}) ? performance.now() : null`).catch(() => null);
        if (ms === null) await sleep(20);
    }
    browser.listeners.splice(browser.listeners.indexOf(counting), 1);
    if (ms === null) throw new Error(`no menu on the ${what}\n${browser.console.slice(-20).join("\n")}`);
    ms = Math.round(ms);
    console.log(`${what}: an interactive menu in ${ms} ms, ${bytes} bytes over the network`);
    return { ms, bytes };
}

const kept = (browser) => browser.evaluate(`navigator.serviceWorker.ready
    .then(() => caches.keys()).then((names) => names.join())`);
const version = (browser) => browser.evaluate("window.ngBuild.version");

async function loads(browser, url) {
    await browser.page("Network.emulateNetworkConditions", SLOW_4G);
    const first = await visit(browser, url, "first visit on slow 4G");
    check(first.ms <= FIRST_VISIT_MS, `the first visit on slow 4G is at most ${FIRST_VISIT_MS} ms (${first.ms})`);
    check(first.bytes <= DOWNLOAD_BYTES, `the first visit downloads at most ${DOWNLOAD_BYTES} bytes (${first.bytes})`);
    const names = await kept(browser);
    check(names === `nightgrill-${await version(browser)}`, `the service worker keeps this version (${names})`);
    // The median of three, each from the cache: one visit is at the mercy of the machine's load.
    const laterVisits = [];
    for (let round = 0; round < 3; ++round) laterVisits.push(await visit(browser, url, "later visit on slow 4G"));
    const later = [...laterVisits].sort((a, b) => a.ms - b.ms)[1];
    check(later.ms <= LATER_VISIT_MS, `a later visit on slow 4G is at most ${LATER_VISIT_MS} ms ` +
        `(median ${later.ms}, of ${laterVisits.map((v) => v.ms).join(", ")})`);
    await browser.page("Network.emulateNetworkConditions",
        { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    return { first, later };
}

// Every active control (by the surface's names) and text on screen, as [path, rect].
function controlsAndTexts(node, path = "", found = []) {
    if (!node.active) return found;
    const here = path ? `${path}/${node.name}` : node.name;
    const control = /(Button|Slider|Toggle|Input|Field)$/.test(node.name);
    const text = node.fontPx !== undefined && node.text;
    if ((control || text) && node.rect && node.rect.w > 0 && node.rect.h > 0) found.push([here, node.rect]);
    for (const child of node.children || []) controlsAndTexts(child, here, found);
    return found;
}

async function insideTheSafeArea(browser, where) {
    const { tree } = await answer(browser, "tree");
    const [width, height] = await browser.evaluate("[Module.canvas.width, Module.canvas.height]");
    const scale = width / PHONE.width;
    const safe = { left: INSETS.left * scale, top: INSETS.top * scale,
        right: width - INSETS.right * scale, bottom: height - INSETS.bottom * scale };
    const onScreen = ([, r]) => r.x < width && r.y < height && r.x + r.w > 0 && r.y + r.h > 0;
    const outside = (tree.name ? controlsAndTexts(tree) : tree.flatMap((root) => controlsAndTexts(root)))
        .filter(onScreen)
        .filter(([, r]) => r.x < safe.left - 1 || r.y < safe.top - 1 || r.x + r.w > safe.right + 1 ||
            r.y + r.h > safe.bottom + 1);
    check(outside.length === 0, `${where}: every control and text lies inside the safe area` +
        (outside.length ? ` (outside: ${outside.slice(0, 8).map(([p, r]) => `${p} ${JSON.stringify(r)}`).join("; ")})` : ""));
    writeFileSync(join(out, `safe-area-${where}.png`), await browser.screenshot());
}

// Ink in a rectangle of a PNG: pixels far from the rectangle's most common colour.
function inkIn(png, { x, y, w, h }) {
    const count = spawnSync("/usr/bin/python3", ["-c", `
import sys, numpy
from PIL import Image
box = numpy.asarray(Image.open(sys.argv[1]).convert("RGB"), dtype=numpy.int16)[${y}:${y + h}, ${x}:${x + w}]
colours, counts = numpy.unique(box.reshape(-1, 3), axis=0, return_counts=True)
print(int((numpy.abs(box - colours[counts.argmax()]).max(axis=2) > 96).sum()))`, png], { encoding: "utf8" });
    return Number(count.stdout);
}

// A character the page's font lacks is drawn as a box: in the gift code field, it shows more
// ink than a space there.
async function aMissingCharacterIsABox(browser) {
    const opened = await run(browser, "frames 30\nclick settingButton\nframes 30\nclick giftButton\n" +
        "frames 10\nclick codeInput\nframes 2");
    check(opened.every((a) => a.ok), `the gift code field opens (${JSON.stringify(opened.find((a) => !a.ok))})`);
    const { rect } = (await answer(browser, "tree codeInput")).tree;
    const typed = async (text, name) => {
        await run(browser, `type ${text}\nframes 2`);
        const shown = (await answer(browser, "text codeInput")).text;
        const file = join(out, `missing-glyph-${name}.png`);
        writeFileSync(file, await browser.screenshot());
        await run(browser, "key Backspace\nkey Backspace\nframes 2");
        return { shown, ink: inkIn(file, rect) };
    };
    const space = await typed("A ", "space");
    const box = await typed("A鱻", "box");
    check(box.shown === "A鱻" && box.ink > space.ink + 60,
        `a character outside the font is kept and drawn as a box (${box.shown}: ink ${box.ink}, ` +
        `${space.ink} with a space)`);
    await run(browser, "key Escape\nframes 10\nkey Escape\nframes 10");
}

// With the server gone: the prepared evening at the stall, paused while the phone is upright,
// every control inside the safe area, played to the night's summary.
async function offlineEvening(browser, url) {
    await stopServer();
    await browser.page("Storage.clearDataForOrigin", { origin: new URL(url).origin, storageTypes: "indexeddb" });
    const record = readFileSync(eveningSave, "utf8");
    const { identifier } = await browser.page("Page.addScriptToEvaluateOnNewDocument", {
        source: `window.ngHoldFrames = true;
            window.ngBeforeStart = function (FS, folder) {
                if (!FS.analyzePath(folder + "/prefs.json").exists)
                    FS.writeFile(folder + "/prefs.json", ${JSON.stringify(record)});
            };`,
    });
    await browser.page("Page.navigate", { url: `${url}?scene=Home&seed=7&now=2026-05-22+18:00:00` });
    await browser.waitFor("window.Module && Module.calledRun && Module.ngRun('scene')[0].ok",
        "the game to start with the server gone");
    await insideTheSafeArea(browser, "home");
    await aMissingCharacterIsABox(browser);
    const atTheStall = await run(browser, "frames 30\nclick gotoWorkingButton\nframes 600\nscene");
    check(atTheStall.every((a) => a.ok) && atTheStall.at(-1).scene === "WorkPlace",
        `offline, the evening opens at the stall (${JSON.stringify(atTheStall.at(-1))})`);
    await insideTheSafeArea(browser, "stall");
    await uprightPauses(browser);
    const evening = await run(browser, "wait 4800\nactive nightSummaryPanel");
    check(evening.every((a) => a.ok) && evening.at(-1).active,
        "offline, the evening is played to the night's summary");
    await browser.page("Page.removeScriptToEvaluateOnNewDocument", { identifier });
}

// Upright, the game stops as in the background (the clock still, the play stored); sideways
// again, it runs on.
async function uprightPauses(browser) {
    const clock = async () => (await answer(browser, "clock")).time;
    const ran = async () => (await answer(browser, "frames 0")).time;
    await browser.evaluate("window.ngHoldFrames = false");
    await sleep(1000);
    await browser.page("Emulation.setDeviceMetricsOverride", UPRIGHT);
    await sleep(500);
    const [clockUpright, ranUpright] = [await clock(), await ran()];
    await sleep(3000);
    check(await clock() === clockUpright && await ran() === ranUpright,
        `upright, the game stands still (${clockUpright}, then ${await clock()})`);
    await browser.evaluate("Module.ngStored()");
    const held = JSON.stringify((await answer(browser, "state")).record);
    check(JSON.stringify((await answer(browser, "save")).record) === held,
        "upright, the game stored its play as in the background");
    await browser.page("Emulation.setDeviceMetricsOverride", SIDEWAYS);
    await sleep(2000);
    check(await ran() > ranUpright + 1, `sideways again, the game runs on (${ranUpright} s, then ${await ran()} s)`);
    await browser.evaluate("window.ngHoldFrames = true");
}

// A new version on the server: the next start still runs the version the page opened with and
// fetches the new one behind it; the start after that runs the new one, the old cache gone and
// the save as it was.
async function nextVersion(browser, url, oldVersion) {
    const nextPage = join(dirname(siteLink), "next-page");
    const made = spawnSync("/usr/bin/python3", [join(here, "web-package.py"), source, programDir, nextPage,
        "--stamp", "next"], { encoding: "utf8" });
    check(made.status === 0, `a next version laid out ${made.stderr}`);
    const newVersion = made.stdout.trim();
    pointSiteAt(nextPage);
    await startServer();
    const saved = JSON.stringify((await answer(browser, "save")).record);
    await browser.page("Page.navigate", { url });
    await browser.waitFor(READY, "the start after the release");
    check(await version(browser) === oldVersion, "the start after a release still runs the version it had");
    await browser.waitFor(`navigator.serviceWorker.getRegistration().then((r) => !!r.waiting)`,
        "the new version to be fetched behind the game", 120);
    await browser.page("Page.navigate", { url: "about:blank" });
    await sleep(500);
    await browser.page("Page.navigate", { url });
    await browser.waitFor(READY, "the next start");
    check(await version(browser) === newVersion, `the next start runs the new version (${await version(browser)})`);
    check(await kept(browser) === `nightgrill-${newVersion}`, "only the new version is kept");
    check(JSON.stringify((await answer(browser, "save")).record) === saved, "the save is kept across the update");
}

const browser = await Browser.launch({ width: PHONE.width, height: PHONE.height });
try {
    await browser.page("Network.enable");
    await browser.page("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    await browser.page("Emulation.setDeviceMetricsOverride", SIDEWAYS);
    await browser.page("Emulation.setSafeAreaInsetsOverride", { insets: INSETS });
    pointSiteAt(page);
    await startServer();
    const url = `http://127.0.0.1:${port}/`;
    const measured = await loads(browser, url);
    writeFileSync(join(out, "app-loads.json"), JSON.stringify(measured));
    await sleep(3000);  // the menu's buttons slide in
    await insideTheSafeArea(browser, "menu");
    const oldVersion = await version(browser);
    await offlineEvening(browser, url);
    await nextVersion(browser, url, oldVersion);
} finally {
    writeFileSync(join(out, "app-console.txt"), browser.console.join("\n") + "\n");
    await browser.close();
    if (server && server.exitCode === null) server.kill();
}
process.exit(failures.length === 0 ? 0 : 1);
