// The history panel (经营记录) in the page, for tools/web-scenario.mjs: on the record of
// tools/prepare-history.sh (40 days), each range shows its days, and a touch on a day of the
// chart shows that day's figures. The panel's frames stay in the output folder.
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));

function preparedHistory(folder) {
    const made = spawnSync(join(here, "prepare-history.sh"), [folder], { encoding: "utf8" });
    if (made.status !== 0) throw new Error(`tools/prepare-history.sh: ${made.stderr}`);
    const file = join(folder, "prefs.json");
    return { file, days: JSON.parse(JSON.parse(readFileSync(file, "utf8")).USER_DATA).dayHistory };
}

// The lines of dayDetail that a day's entry fixes (the profit is the game's own sum).
const figuresOf = (day) => [
    `${Math.floor(day.d / 100) % 100}月${day.d % 100}日 第${day.n}天  收盘 ¥${day.m}`,
    `收入 ¥${day.s}  进货 ¥${day.b}  固定开销 ¥${day.f}`,
    `服务 ${day.sv} 单  完美 ${day.p}  未付 ${day.np}  评价 ${day.r}（好评 ${day.g}）`,
];

// `page` opens the game and touches it ({ open(name, save, scene), tap(path), touchAt(point) });
// `check(ok, what)` records a failure.
export async function historyPanel(browser, page, check, out) {
    const scratch = mkdtempSync(join(tmpdir(), "ng-history-"));
    const run = async (commands) => browser.evaluate(`Module.ngRun(${JSON.stringify(commands.join("\n"))})`);
    try {
        const { file, days } = preparedHistory(scratch);
        const identifier = await page.open("history", file, "Home");
        await run(["frames 5"]);
        await page.tap("historyButton");
        const [, opened] = await run(["frames 10", "active HistoryPanel"]);
        check(opened.active, "经营记录 opens the history panel");
        for (const [range, shown] of [["range30Button", 30], ["rangeAllButton", days.length], ["range7Button", 7]]) {
            await page.tap(range);
            const [, points, bars] = await run(["frames 2", "count moneyChart/point", "count moneyChart/bar"]);
            check(points.count === shown && bars.count === shown,
                `${range} shows ${shown} days (${points.count} points, ${bars.count} bars)`);
        }
        writeFileSync(join(out, "web-history-week.png"), await browser.screenshot());

        // The 21st of the last 30 days, touched on the service chart.
        await page.tap("range30Button");
        await page.tap("serviceButton");
        const [, { tree }] = await run(["frames 2", "tree serviceChart"]);
        const { x, y, w, h } = tree.rect;
        await page.touchAt({ x: x + (w * 20.5) / 30, y: y + h / 2 });
        const [, picked, detail] = await run(["frames 2", "active serviceChart/pickedDay", "text dayDetail"]);
        const day = days[days.length - 30 + 20];
        const missing = figuresOf(day).filter((line) => !String(detail.text).includes(line));
        check(picked.active && missing.length === 0,
            `a touch on a day shows its figures (${JSON.stringify(detail.text)}` +
            (missing.length ? `, without ${missing.join(" / ")})` : ")"));
        writeFileSync(join(out, "web-history-day.png"), await browser.screenshot());
        await page.tap("dishButton");
        await run(["frames 2"]);
        writeFileSync(join(out, "web-history-dishes.png"), await browser.screenshot());
        await browser.page("Page.removeScriptToEvaluateOnNewDocument", { identifier });
    } finally {
        rmSync(scratch, { recursive: true, force: true });
    }
}
