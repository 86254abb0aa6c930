// The browser half of tools/web-test.sh: plays each visit below in headless Chromium and in the
// native game from the same save, seed and clock, and fails when they part. The page runs the
// commands with its own frames held, so both step the same frames. Besides the automation
// commands: `tap PATH` touches a widget through the browser's touch events (natively: click);
// `screenshot NAME [PATH]` compares the page's frame with the native one (and the text widget at
// PATH held tightly, stroke by stroke); `expect FIELD VALUE` checks the answer before it; `reload` sends the
// page to the background and reloads it (natively: the game quits and starts again), `reload
// unsaved` where the game holds play not stored yet; `sound STATE` checks the page's sound
// (suspended until the first gesture, then running); `keyboard TEXT` types on the keyboard a
// focused field opened (natively: type); `kept NAME` checks that the page's save folder holds a
// file named with NAME. Every other answer must be the same on both sides.
//   node tools/web-scenario.mjs URL NATIVE_GAME FONT EVENING_SAVE OUT_DIR
import { spawnSync } from "node:child_process";
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { Browser } from "./web-browser.mjs";
import { historyPanel } from "./web-history.mjs";
import { eveningSurvivesTheEnd } from "./web-resume.mjs";
import { saveTransfer } from "./web-transfer.mjs";

const [url, nativeGame, font, eveningSave, out] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));
const SEED = 7;
const NOW = "2026-05-22 18:00:00";
const [WIDTH, HEIGHT] = [1280, 720];

function unreadableSave() {
    const file = join(mkdtempSync(join(tmpdir(), "ng-unreadable-")), "prefs.json");
    writeFileSync(file, JSON.stringify({ USER_DATA: '{"money":321,' }));
    return file;
}

const VISITS = [
    {
        // A new player's first day: from the menu past the opening story to the home, to the
        // market (past the shopkeeper's greeting) for wings, seasoning and coal, home to make
        // the dishes, past the stall's introduction to the whole evening there until 02:00
        // closes it (the night's summary, then home), and a night's rest. Reloaded, the menu
        // continues that game.
        name: "new-game", save: null, scene: null, commands: `
            wait 1
            scene
            expect scene StartGame
            screenshot menu
            sound suspended
            tap startGame
            sound running
            frames 2
            scene
            expect scene StoryBackground
            tap skipButton
            frames 30
            scene
            expect scene Home
            screenshot home
            tap gotoMarketButton
            wait 3
            scene
            expect scene Market
            tap talkRoot/backdrop
            click talkRoot/backdrop
            click talkRoot/backdrop
            click talkRoot/backdrop
            click talkRoot/backdrop
            active talkRoot
            expect active false
            tap GoodsUI[0]
            click GoodsUI[0]
            click checkoutButton
            frames 1
            click GoodsUI[2]
            click checkoutButton
            frames 1
            click GoodsUI[1]
            click GoodsUI[1]
            tap checkoutButton
            frames 1
            screenshot market
            tap goHomeButton
            wait 3
            scene
            expect scene Home
            click accompanimentButton
            frames 10
            click saveButton
            frames 1
            click DishPanelUI/closeButton
            frames 10
            tap gotoWorkingButton
            wait 3
            scene
            expect scene GameIntroduction
            tap skipButton
            wait 3
            scene
            expect scene WorkPlace
            wait 4800
            active nightSummaryPanel
            expect active true
            tap nightSummaryPanel/continueButton
            wait 5
            scene
            expect scene Home
            clock
            expect date 2026-05-23
            tap restButton
            frames 10
            tap endToday
            wait 3
            clock
            expect date 2026-05-24
            state
            reload
            wait 1
            active continueGame
            expect active true
            tap continueGame
            frames 2
            scene
            expect scene Home
            state`,
    },
    {
        // A prepared evening (dishes, coal, seasoning): at the stall the first customers speak,
        // the first bubble's 来 drawn whole (it once lost its top stroke and read 米); going to
        // the background in the middle of the evening stores it. At home again, the
        // settings, and a gift code typed on the keyboard its field opened.
        name: "evening", save: eveningSave, scene: "Home", commands: `
            frames 30
            tap gotoWorkingButton
            frames 600
            scene
            expect scene WorkPlace
            text ConsumerUI/dialogIcon/dialogText
            expect text 老板，来五花肉8串，不要洋葱、不要辣椒粉
            screenshot stall ConsumerUI/dialogIcon/dialogText
            state
            reload unsaved
            frames 30
            scene
            expect scene Home
            state
            tap settingButton
            frames 30
            screenshot settings
            tap giftButton
            tap codeInput
            keyboard gratefulreview
            tap confirmButton
            toast
            expect toast 感谢测评
            state`,
    },
    {
        // An unreadable record: kept aside in the browser's storage, as on disk, for a new game.
        name: "unreadable-save", save: unreadableSave(), scene: null, commands: `
            wait 1
            scene
            expect scene StartGame
            active continueGame
            expect active false
            save
            reload
            kept USER_DATA.unreadable-
            save`,
    },
];
// The commands that only the page answers.
const PAGE_ONLY = ["tap", "screenshot", "reload", "sound", "keyboard", "kept", "expect"];

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const failures = [];
const check = (ok, what) => {
    console.log(`${ok ? "ok" : "FAILED"}: ${what}`);
    if (!ok) failures.push(what);
};
const lines = (text) => text.split("\n").map((line) => line.trim()).filter(Boolean);
const words = (line) => line.split(/\s+/);

function checkExpectations(side, commands, answers) {
    let last = null;
    let index = 0;
    for (const line of commands) {
        const [command, field, value] = words(line);
        if (command === "expect") {
            const seen = last && String(last[field]);
            check(seen === value, `${side}: ${field} is ${value} (${seen})`);
        } else if (!PAGE_ONLY.includes(command)) {
            last = answers[index++];
        }
    }
}

// The native run: taps become clicks, screenshots files, a reload a new start of the game on
// the same folder; the answers of the clicks and screenshots are left out.
function playNatively(visit, commands) {
    const folder = mkdtempSync(join(tmpdir(), "ng-native-"));
    try {
        if (visit.save) copyFileSync(visit.save, join(folder, "prefs.json"));
        const answers = [];
        let session = [];
        const start = () => {
            // The page starts windowed (web/glue.js); so does its native twin, whose settings
            // panel then shows the same screen mode.
            const run = spawnSync(nativeGame, ["--headless", "--windowed", "--size", `${WIDTH}x${HEIGHT}`,
                "--data-dir", folder, "--seed", String(SEED), "--now", NOW,
                ...(visit.scene ? ["--scene", visit.scene] : []), "--font", font, "--script", "-"],
            { input: session.map((step) => step.line).join("\n") + "\n", encoding: "utf8",
                maxBuffer: 1 << 28, timeout: 900000 });
            if (run.status === null)
                throw new Error(`the native game did not finish: ${run.signal} ${run.error || ""}\n${run.stderr}`);
            const replies = lines(run.stdout).filter((line) => line.startsWith("{"))
                .map((line) => JSON.parse(line));
            if (replies.length !== session.length)
                throw new Error(`the native game answered ${replies.length} of ${session.length} commands`);
            const refused = replies.findIndex((reply, i) => !session[i].answered && !reply.ok);
            if (refused >= 0)
                throw new Error(`natively, ${session[refused].line}: ${JSON.stringify(replies[refused])}`);
            answers.push(...replies.filter((_, i) => session[i].answered));
            session = [];
        };
        for (const line of commands) {
            const [command, name] = words(line);
            if (command === "reload") start();
            else if (command === "tap") session.push({ line: `click ${name}`, answered: false });
            else if (command === "keyboard") session.push({ line: `type ${name}`, answered: false });
            else if (command === "screenshot")
                session.push({ line: `screenshot ${join(out, `native-${name}.png`)}`, answered: false });
            else if (!PAGE_ONLY.includes(command)) session.push({ line, answered: true });
        }
        start();
        return answers;
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

// The widget's rectangle in the canvas's pixels, from the top-left corner.
async function widgetRect(browser, path) {
    const [answer] = await browser.evaluate(`Module.ngRun(${JSON.stringify(`tree ${path}`)})`);
    if (!answer.ok) throw new Error(`${path}: ${answer.error}`);
    return answer.tree.rect;
}

// What had the page's focus right after the last tap's touch ended, before the game's frame.
let focusedByTheTap = null;

// A tap at a point of the canvas (in its pixels), through the browser's touch events and SDL's.
async function touchAt(browser, { x, y }) {
    const scale = await browser.evaluate("Module.canvas.width / Module.canvas.clientWidth");
    const point = { x: x / scale, y: y / scale };
    await browser.page("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point] });
    await browser.page("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    focusedByTheTap = await browser.evaluate("document.activeElement && document.activeElement.id");
    // The next frame takes the touch, as the native click's own frame does.
    await browser.evaluate("Module.ngRun('frames 1')");
}

// A tap in the middle of the widget.
async function tap(browser, path) {
    const { x, y, w, h } = await widgetRect(browser, path);
    await touchAt(browser, { x: x + w / 2, y: y + h / 2 });
}

// A phone opens its keyboard for a page field focused while the tap is handled, before the game
// sees the tap; what is typed there reaches the game.
async function typeOnTheKeyboard(browser, text) {
    check(focusedByTheTap === "keyboard",
        `the tap on the game's field focused the page's own at once (focus on ${focusedByTheTap})`);
    const focused = await browser.evaluate("document.activeElement && document.activeElement.id");
    check(focused === "keyboard", `the game's field keeps the keyboard (focus on ${focused})`);
    await browser.page("Input.insertText", { text });
    await browser.evaluate("Module.ngRun('frames 1')");
}

async function playInThePage(browser, commands) {
    const answers = [];
    let batch = [];
    const flush = async () => {
        if (batch.length === 0) return;
        answers.push(...await browser.evaluate(`Module.ngRun(${JSON.stringify(batch.join("\n"))})`));
        batch = [];
    };
    for (const line of commands) {
        const [command, name, widget] = words(line);
        if (command === "expect") continue;
        if (!PAGE_ONLY.includes(command)) {
            batch.push(line);
            continue;
        }
        await flush();
        if (command === "tap") {
            await tap(browser, name);
        } else if (command === "reload") {
            await goToTheBackgroundAndReload(browser, name === "unsaved");
        } else if (command === "kept") {
            const files = await browser.evaluate("FS.readdir('/data')");
            check(files.some((file) => file.includes(name)), `the page keeps ${name}… (${files})`);
        } else if (command === "keyboard") {
            await typeOnTheKeyboard(browser, name);
        } else if (command === "sound") {
            // A context resumes a moment after the gesture.
            const state = "Module.SDL2 && Module.SDL2.audioContext.state";
            const reached = await browser.waitFor(`${state} === ${JSON.stringify(name)}`, "", 10)
                .then(() => true, () => false);
            check(reached, `the page's sound is ${name} (${await browser.evaluate(state)})`);
        } else {
            const web = join(out, `web-${name}.png`);
            writeFileSync(web, await browser.screenshot());
            const box = widget && await widgetRect(browser, widget);
            const region = box ? `${box.x},${box.y},${box.w},${box.h}` : "";
            const compare = spawnSync("/usr/bin/python3", [join(here, "web-compare.py"),
                join(out, `native-${name}.png`), web, region, join(out, `difference-${name}.png`)],
            { encoding: "utf8" });
            process.stdout.write(compare.stdout + compare.stderr);
            check(compare.status === 0, `the page's ${name} is the native one`);
        }
    }
    await flush();
    return answers;
}

const READY = "window.Module && Module.calledRun && Module.ngRun('scene')[0].ok";

// Hidden, the page stores what the game holds, as the native game does when it quits; a reload
// starts from that.
async function goToTheBackgroundAndReload(browser, unsaved) {
    const held = async () => JSON.stringify((await browser.evaluate("Module.ngRun('state')"))[0].record);
    const stored = async () => JSON.stringify((await browser.evaluate("Module.ngRun('save')"))[0].record);
    if (unsaved) check(await stored() !== await held(), "the game holds play not stored yet");
    await browser.goToTheBackground();
    await browser.evaluate("Module.ngStored()");
    const kept = await stored();
    if (unsaved) check(kept === await held(), "going to the background saved the game");
    await browser.evaluate("window.ngBeforeReload = true");
    await browser.page("Page.reload", { ignoreCache: true });
    await browser.waitFor(`!window.ngBeforeReload && ${READY}`, "the game to start again after a reload");
    check(await stored() === kept, "the save is there after a reload");
}

// Opens the game in `scene` on an origin cleared of earlier visits, from `save` (a prefs.json,
// or null for none). Returns the id of the script that prepares each load of the page.
async function openGame(browser, name, save, scene) {
    const origin = new URL(url).origin;
    await browser.page("Storage.clearDataForOrigin", { origin, storageTypes: "all" });
    // Before the page's own script: the browser's frames wait for the commands, and the
    // prepared save goes in unless one was kept from before.
    const record = save ? readFileSync(save, "utf8") : null;
    const { identifier } = await browser.page("Page.addScriptToEvaluateOnNewDocument", {
        source: `window.ngHoldFrames = true;
            window.ngBeforeStart = function (FS, folder) {
                const record = ${JSON.stringify(record)};
                if (record !== null && !FS.analyzePath(folder + "/prefs.json").exists)
                    FS.writeFile(folder + "/prefs.json", record);
            };`,
    });
    const query = new URLSearchParams({ seed: SEED, now: NOW, ...(scene ? { scene } : {}) });
    const started = Date.now();
    await browser.page("Page.navigate", { url: `${url}?${query}` });
    await browser.waitFor(READY, "the game to start");
    console.log(`${name}: started in ${Date.now() - started} ms`);
    return identifier;
}

const canvasSize = (browser) => browser.evaluate("[Module.canvas.width, Module.canvas.height]");

async function visitPage(browser, visit, commands) {
    const identifier = await openGame(browser, visit.name, visit.save, visit.scene);
    const size = await canvasSize(browser);
    check(size[0] === WIDTH && size[1] === HEIGHT, `the canvas fills the page (${size})`);
    const answers = await playInThePage(browser, commands);
    writeFileSync(join(out, `web-${visit.name}.json`), JSON.stringify(answers, null, 1));
    await browser.page("Page.removeScriptToEvaluateOnNewDocument", { identifier });
    return answers;
}

// Let go, the browser's own frames move the game's clock on.
async function inRealTime(browser) {
    const timeNow = async () => (await browser.evaluate("Module.ngRun('frames 0')"))[0].time;
    await browser.evaluate("window.ngHoldFrames = false");
    const before = await timeNow();
    await sleep(1500);
    const after = await timeNow();
    check(after - before > 0.5, `the browser's frames run the game (${before} s, then ${after} s)`);
}

// A second tab of the game, on the same origin, while the first plays (the last of the visits,
// as the first tab goes): it says so and does not
// start, so the two never write one save; the first plays on. Once the first has gone, the
// second starts.
async function aSecondTab(browser) {
    const tab = await browser.openTab(url);
    const status = "document.getElementById('status').textContent";
    const told = "游戏已在另一个标签页中打开";
    const said = await browser.waitFor(`${status} === ${JSON.stringify(told)}`, "", 30, tab.session)
        .then(() => true, () => false);
    check(said, `a second tab says the game is open in another (${
        await browser.evaluate(status, tab.session)})`);
    // Long enough for the game to have loaded and started, were it going to.
    await sleep(5000);
    const started = await browser.evaluate("!!(window.Module && Module.calledRun)", tab.session);
    check(!started, "the second tab does not start the game");
    check(await browser.evaluate(`${status} === ${JSON.stringify(told)}`, tab.session),
        "the second tab still says why");
    writeFileSync(join(out, "second-tab.png"), Buffer.from((await browser.page(
        "Page.captureScreenshot", { format: "png" }, tab.session)).data, "base64"));
    const [answer] = await browser.evaluate("Module.ngRun('frames 1')");
    check(answer.ok, "the first tab plays on");
    // Gone: closed (a page left for another stays ready to come back, and keeps the save).
    await browser.closeTab(browser);
    const startedAfter = await browser.waitFor(READY, "", 60, tab.session).then(() => true, () => false);
    check(startedAfter, "the second tab starts once the first has gone");
    await browser.closeTab(tab);
}

// A phone held sideways, then upright: the canvas takes every device pixel of the landscape
// screen, and upright the page asks for the phone to be turned. The landscape frame is the
// README's picture (docs/web.png, scaled to half).
async function onAPhone(browser) {
    const phone = { deviceScaleFactor: 2.5, mobile: true };
    const rotateHint = "getComputedStyle(document.getElementById('rotate')).display";
    const scrolls = "document.scrollingElement.scrollHeight > innerHeight || " +
        "document.scrollingElement.scrollWidth > innerWidth";
    await browser.page("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    await browser.page("Emulation.setDeviceMetricsOverride", { ...phone, width: 960, height: 432,
        screenOrientation: { type: "landscapePrimary", angle: 90 } });
    const identifier = await openGame(browser, "phone", eveningSave, "WorkPlace");
    await browser.evaluate("Module.ngRun('frames 600')");
    const size = await canvasSize(browser);
    check(size[0] === 2400 && size[1] === 1080, `a phone's canvas has all its pixels (${size})`);
    check(await browser.evaluate(rotateHint) === "none", "sideways, the page shows the game only");
    check(!await browser.evaluate(scrolls), "the page does not scroll");
    writeFileSync(join(out, "phone.png"), await browser.screenshot());
    // Fingers on the game neither zoom nor move the page, nor select text.
    const touchStyle = await browser.evaluate(`[getComputedStyle(document.body).touchAction,
        getComputedStyle(document.body).userSelect,
        document.querySelector("meta[name=viewport]").content.includes("user-scalable=no")]`);
    check(touchStyle.join() === "none,none,true", `touch zooms, pans and selects nothing (${touchStyle})`);

    await browser.page("Emulation.setDeviceMetricsOverride", { ...phone, width: 432, height: 960,
        screenOrientation: { type: "portraitPrimary", angle: 0 } });
    await sleep(300);
    check(await browser.evaluate(rotateHint) === "flex", "upright, the page asks to turn the phone");
    writeFileSync(join(out, "phone-upright.png"), await browser.screenshot());
    await browser.page("Page.removeScriptToEvaluateOnNewDocument", { identifier });
}

const browser = await Browser.launch({ width: WIDTH, height: HEIGHT });
try {
    for (const visit of VISITS) {
        const commands = lines(visit.commands);
        const native = playNatively(visit, commands);
        writeFileSync(join(out, `native-${visit.name}.json`), JSON.stringify(native, null, 1));
        const web = await visitPage(browser, visit, commands);
        check(web.every((answer) => answer.ok), `${visit.name}: every command ran in the page`);
        checkExpectations("native", commands, native);
        checkExpectations("web", commands, web);
        const parted = web.findIndex((answer, i) => JSON.stringify(answer) !== JSON.stringify(native[i]));
        check(parted < 0 && web.length === native.length,
            `${visit.name}: the page answers as the native game` +
            (parted < 0 ? "" : ` (first apart: ${JSON.stringify(web[parted]).slice(0, 300)}` +
                ` / ${JSON.stringify(native[parted]).slice(0, 300)})`));
    }
    await inRealTime(browser);
    const page = { open: (name, save, scene) => openGame(browser, name, save, scene),
        tap: (path) => tap(browser, path), touchAt: (point) => touchAt(browser, point) };
    await saveTransfer(browser, page,
        { path: nativeGame, font, seed: SEED, now: NOW, size: `${WIDTH}x${HEIGHT}`, eveningSave },
        check, out);
    await eveningSurvivesTheEnd(browser, page, eveningSave, check);
    await historyPanel(browser, page, check, out);
    await onAPhone(browser);
    await aSecondTab(browser);
} finally {
    writeFileSync(join(out, "web-console.txt"), browser.console.join("\n") + "\n");
    await browser.close();
}
process.exit(failures.length === 0 ? 0 : 1);
