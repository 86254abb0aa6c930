// The browser half of tools/web-test.sh. Opens the page on a prepared save, runs the automation
// commands with the browser's own frames held (so the state matches a native run of the same
// commands frame for frame), screenshots the page, lets it run in real time, hides it (going to
// the background saves), reloads it and reads the save back.
//   node --experimental-websocket tools/web-scenario.mjs URL RECORD COMMANDS OUT_DIR [WxH]
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { Browser } from "./web-browser.mjs";

const [url, recordFile, commandsFile, out, size = "1920x1080"] = process.argv.slice(2);
const [width, height] = size.split("x").map(Number);
const record = readFileSync(recordFile, "utf8");
const commands = readFileSync(commandsFile, "utf8");
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const failures = [];
const check = (ok, what) => {
    console.log(`${ok ? "ok" : "FAILED"}: ${what}`);
    if (!ok) failures.push(what);
};

const browser = await Browser.launch({ width, height });
try {
    // Before the page's own script: the prepared save goes in unless one was kept from before,
    // and the browser's frames wait for the commands.
    await browser.page("Page.addScriptToEvaluateOnNewDocument", {
        source: `window.ngHoldFrames = true;
            window.ngBeforeStart = function (FS, folder) {
                if (!FS.analyzePath(folder + "/prefs.json").exists)
                    FS.writeFile(folder + "/prefs.json", ${JSON.stringify(record)});
            };`,
    });
    const ready = "window.Module && Module.calledRun && Module.ngRun('scene')[0].ok";
    const started = Date.now();
    await browser.page("Page.navigate", { url });
    await browser.waitFor(ready, "the game to start");
    console.log(`started in ${Date.now() - started} ms`);

    const answers = await browser.evaluate(`Module.ngRun(${JSON.stringify(commands)})`);
    writeFileSync(join(out, "web-answers.json"), JSON.stringify(answers, null, 1));
    const failed = answers.filter((answer) => !answer.ok);
    check(failed.length === 0, `the commands ran in the page ${JSON.stringify(failed)}`);
    await sleep(200);
    writeFileSync(join(out, "web.png"), await browser.screenshot());

    // Real time: the browser's frames move the game's clock on.
    const timeNow = async () => (await browser.evaluate("Module.ngRun('frames 0')"))[0].time;
    await browser.evaluate("window.ngHoldFrames = false");
    const before = await timeNow();
    await sleep(1500);
    const after = await timeNow();
    check(after - before > 0.5, `the browser's frames run the game (${before} s, then ${after} s)`);

    // Going to the background saves, and the save outlives the page.
    await browser.evaluate(`Object.defineProperty(document, "hidden", { value: true, configurable: true });
        Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
        document.dispatchEvent(new Event("visibilitychange"));`);
    await sleep(1000);
    const saved = (await browser.evaluate("Module.ngRun('save')"))[0].record;
    check(saved !== null && saved !== undefined, "hiding the page saved the game");
    await browser.evaluate("window.ngBeforeReload = true");
    await browser.page("Page.reload", { ignoreCache: true });
    await browser.waitFor(`!window.ngBeforeReload && ${ready}`, "the game to start again after a reload");
    const reloaded = (await browser.evaluate("Module.ngRun('save')"))[0].record;
    check(JSON.stringify(reloaded) === JSON.stringify(saved), "the save is the same after a reload");
    writeFileSync(join(out, "web-console.txt"), browser.console.join("\n") + "\n");
} finally {
    await browser.close();
}
process.exit(failures.length === 0 ? 0 : 1);
