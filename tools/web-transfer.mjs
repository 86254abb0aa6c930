// The save codes between the page and the native game, for tools/web-scenario.mjs: a code the
// native game exported is imported in the page through its file chooser, and a code the page
// exported (offered as a download) is imported natively; each side then holds the other's
// record. A broken code changes nothing in the page, and the page's backup of the replaced game
// survives a reload (it lives in IndexedDB).
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

// The evening's save as a started game with `money`, in a prefs.json of its own in `folder`.
export function startedGame(folder, eveningSave, money) {
    const prefs = JSON.parse(readFileSync(eveningSave, "utf8"));
    const record = JSON.parse(prefs.USER_DATA);
    record.money = money;
    record.operationLogs = [{ _operationType: 14, _operationTime: 1 }];
    const file = join(folder, `started-${money}.json`);
    writeFileSync(file, JSON.stringify({ USER_DATA: JSON.stringify(record) }));
    return file;
}

// The answers of the native game to `commands`, on a copy of the save `prefs`.
function runNatively(game, prefs, commands) {
    const folder = mkdtempSync(join(tmpdir(), "ng-transfer-"));
    try {
        writeFileSync(join(folder, "prefs.json"), readFileSync(prefs));
        const run = spawnSync(game.path, ["--headless", "--windowed", "--size", game.size,
            "--data-dir", folder, "--seed", String(game.seed), "--now", game.now,
            "--scene", "Home", "--font", game.font, "--script", "-"],
        { input: commands.join("\n") + "\n", encoding: "utf8", maxBuffer: 1 << 26, timeout: 300000 });
        return run.stdout.split("\n").filter((line) => line.startsWith("{")).map((line) => JSON.parse(line));
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

const answerOf = (answers, cmd) => answers.find((answer) => answer.cmd === cmd) || {};
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

// `page` opens the game on a prepared save ({ open(name, save, scene) }); `game` says how to
// start the native game; `check(ok, what)` records a failure.
export async function saveTransfer(browser, page, game, check, out) {
    const scratch = mkdtempSync(join(tmpdir(), "ng-transfer-saves-"));
    try {
        const rich = startedGame(scratch, game.eveningSave, 4321);
        const poor = startedGame(scratch, game.eveningSave, 5);
        const exportSteps = ["frames 2", "click settingButton", "click exportButton", "toast",
            "clipboard", "save"];
        const nativeExport = runNatively(game, rich, exportSteps);
        const nativeCode = answerOf(nativeExport, "clipboard").clipboard;
        const nativeRecord = answerOf(nativeExport, "save").record;
        check(typeof nativeCode === "string" && nativeCode.startsWith("NG1."),
            `the native game exports a code (${String(nativeCode).slice(0, 40)})`);

        const run = async (commands) => browser.evaluate(`Module.ngRun(${JSON.stringify(commands.join("\n"))})`);
        const identifier = await page.open("transfer", poor, "Home");
        await browser.evaluate(`window.ngOffered = [];
            Module.ngOfferDownload = function (name, text) { ngOffered.push([name, text]); };`);
        const webExport = await run(exportSteps);
        const webCode = answerOf(webExport, "clipboard").clipboard;
        const webRecord = answerOf(webExport, "save").record;
        const [offered] = await browser.evaluate("ngOffered");
        check(offered && offered[1] === webCode && /^nightgrill-\d{8}-\d{6}\.txt$/.test(offered[0]),
            `the page offers its code as a download (${offered && offered[0]})`);
        check(answerOf(webExport, "toast").toast === `存档码已复制：${offered && offered[0]}`,
            `the page's toast names the download (${answerOf(webExport, "toast").toast})`);

        const broken = await run(["click importButton", "click importCodeInput",
            `type ${nativeCode.slice(0, nativeCode.length / 2)}`, "click importConfirmButton", "toast",
            "active importConfirmPanel", "save"]);
        check(answerOf(broken, "toast").toast === "存档码无效", "the page refuses half a code");
        check(answerOf(broken, "active").active === false, "a refused code asks nothing");
        check(same(answerOf(broken, "save").record, webRecord), "a refused code changes nothing");
        writeFileSync(join(out, "web-import.png"), await browser.screenshot());

        // The player chooses the native game's file.
        const codeFile = join(scratch, "nightgrill-native.txt");
        writeFileSync(codeFile, nativeCode);
        await run(["click importPanel/cancelButton", "click importButton", "click importFileButton"]);
        const picker = await browser.page("Runtime.evaluate",
            { expression: "document.querySelector('input[type=file]')" });
        await browser.page("DOM.setFileInputFiles", { files: [codeFile], objectId: picker.result.objectId });
        await browser.waitFor("Module.ngRun('frames 1\\ntext importCodeInput/text')[1].text.length > 0",
            "the chosen file in the field", 10);
        const imported = await run(["click importConfirmButton", "active importConfirmPanel",
            "click replaceButton", "frames 2", "scene", "active continueGame", "save"]);
        check(answerOf(imported, "active").active === true, "the page asks before replacing");
        check(answerOf(imported, "scene").scene === "StartGame", "the import ends on the main menu");
        check(same(answerOf(imported, "save").record, nativeRecord),
            "the page holds the native game's record after importing its code");

        await browser.evaluate("Module.ngStored()");
        await browser.evaluate("window.ngBeforeReload = true");
        await browser.page("Page.reload", { ignoreCache: true });
        await browser.waitFor("!window.ngBeforeReload && window.Module && Module.calledRun && " +
            "Module.ngRun('scene')[0].ok", "the game to start again after a reload");
        const backups = await browser.evaluate("FS.readdir('/data/backups')");
        check(backups.some((name) => /^USER_DATA-\d{8}-\d{6}\.json$/.test(name)),
            `the replaced game is kept in the page's storage (${backups})`);
        await browser.page("Page.removeScriptToEvaluateOnNewDocument", { identifier });

        const nativeImport = runNatively(game, rich, ["frames 2", "click settingButton",
            "click importButton", "click importCodeInput", `type ${webCode}`,
            "click importConfirmButton", "click replaceButton", "frames 2", "save"]);
        check(nativeImport.every((answer) => answer.ok), "the native game imports the page's code");
        check(same(answerOf(nativeImport, "save").record, webRecord),
            "the native game holds the page's record after importing its code");
    } finally {
        rmSync(scratch, { recursive: true, force: true });
    }
}
