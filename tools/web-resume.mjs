// An evening at the stall across the page's end, for tools/web-scenario.mjs: a started game goes
// to the stall and plays a little (coal, an order's skewers on the grill); then the page is
// reloaded, and later closed and opened anew in a new tab (as a phone discards a tab in the
// background). Each time 继续游戏 must go back to the stall at or after the time of its last save,
// with the same money, stock and skewers on the grill; never home, told "夜已经深了".
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { startedGame } from "./web-transfer.mjs";

// The game's seconds since the evening's noon, so that 00:30 comes after 23:30.
const eveningSeconds = (h, m, s) => ((h < 12 ? h + 24 : h) * 60 + m) * 60 + s;
const clockSeconds = ({ time }) => eveningSeconds(...time.split(":").map(Number));
const savedSeconds = ({ evening }) => eveningSeconds(evening.hour, evening.minute, evening.second);
const timeOf = ({ hour, minute, second }) => [hour, minute, second].map((n) => String(n).padStart(2, "0")).join(":");
const keptOf = ({ money, goodsCountData, foodItemCounts }) => JSON.stringify({ money, goodsCountData, foodItemCounts });

// What the stall holds (the clock, money, stock and the skewers on the grill) and what its
// last save holds.
async function stallNow(run) {
    const [clock, grill, state, save] = await run(["clock", "count GrillFoodView", "state", "save"]);
    return { clock, grill: grill.count, kept: keptOf(state.record), saved: save.record };
}

// `page` opens the game ({ open(name, save, scene), tap(path) }); `check(ok, what)` records a
// failure.
export async function eveningSurvivesTheEnd(browser, page, eveningSave, check) {
    const scratch = mkdtempSync(join(tmpdir(), "ng-resume-"));
    const run = async (commands) => browser.evaluate(`Module.ngRun(${JSON.stringify(commands.join("\n"))})`);
    const stored = () => browser.evaluate("Module.ngStored()");
    const READY = "window.Module && Module.calledRun && Module.ngRun('active continueGame')[0].active";
    try {
        let identifier = await page.open("evening-resume", startedGame(scratch, eveningSave, 2000), null);
        await run(["wait 1"]);
        await page.tap("continueGame");
        await run(["frames 30"]);
        await page.tap("gotoWorkingButton");
        const opened = await run(["frames 600", "scene"]);
        check(opened.at(-1).scene === "WorkPlace", `the started game goes to the stall (${opened.at(-1).scene})`);

        // The page ends as `how` ends it; 继续游戏 then goes on from the last save.
        const continuesAtTheStall = async (how) => {
            const before = await stallNow(run);
            const saved = before.saved.evening ? `${before.clock.date} ${timeOf(before.saved.evening)}` : "no evening";
            check(before.saved.evening && keptOf(before.saved) === before.kept,
                `${how.name}: the last save holds the evening (${saved}) with the money and stock`);
            await how();
            await browser.waitFor(READY, `继续游戏 after the page's end (${how.name})`);
            await run(["wait 1"]);  // the menu's buttons slide in
            await page.tap("continueGame");
            const [, scene, toast] = await run(["frames 30", "scene", "toast"]);
            const after = await stallNow(run);
            check(scene.scene === "WorkPlace" && toast.toast !== "夜已经深了，先休息吧",
                `${how.name}: 继续游戏 goes back to the stall (${scene.scene}, ${JSON.stringify(toast.toast)})`);
            check(scene.scene === "WorkPlace" && after.clock.date === before.clock.date &&
                clockSeconds(after.clock) >= savedSeconds(before.saved),
                `${how.name}: the stall opens at or after the last save, ${saved} (${after.clock.time})`);
            check(after.kept === before.kept && after.grill === before.grill,
                `${how.name}: money, stock and the grill's ${before.grill} skewers as they were ` +
                `(${after.grill} skewers${after.kept === before.kept ? "" : `, ${after.kept} / ${before.kept}`})`);
        };

        // A coal and an order's skewers on the grill; the stall stores each as it happens.
        const played = await run(["click AddCoalButton", "frames 2", "click OrderItemUI",
            "click RightBottomMeat", "frames 2"]);
        const refused = played.find((answer) => !answer.ok);
        check(!refused, `coal and skewers at the stall${refused ? ` (${JSON.stringify(refused)})` : ""}`);
        await stored();
        await continuesAtTheStall(async function reloaded() {
            await browser.evaluate("window.ngBeforeReload = true");
            await browser.page("Page.reload", { ignoreCache: true });
            await browser.waitFor("!window.ngBeforeReload", "the reload");
        });

        // Later in the evening the page goes to the background, which stores the evening as it
        // stands, and its tab is discarded there.
        await run(["frames 600", "click AddCoalButton", "frames 60"]);
        const { time } = (await run(["clock"]))[0];
        await browser.goToTheBackground();
        await stored();
        const { record } = (await run(["save"]))[0];
        check(record.evening && savedSeconds(record) === clockSeconds({ time }),
            `going to the background stores the evening at ${time} (${record.evening ? timeOf(record.evening) : "none"})`);
        await continuesAtTheStall(async function discarded() {
            const address = await browser.evaluate("location.href");
            await browser.replacePage();
            ({ identifier } = await browser.page("Page.addScriptToEvaluateOnNewDocument",
                { source: "window.ngHoldFrames = true;" }));
            await browser.page("Page.navigate", { url: address });
        });
        await browser.page("Page.removeScriptToEvaluateOnNewDocument", { identifier });
    } finally {
        rmSync(scratch, { recursive: true, force: true });
    }
}
