// The timings of bench/web/run.sh in headless Chromium at 1920x1080. Start to the first frame:
// from the navigation to the page's first WebGL draw call, the game (a new player's menu)
// against the bare start-up program. A later visit: each page loaded once to fill the caches
// (the game's service worker, the browser's own for the bare page), then ROUNDS times in turn
// from them, the save cleared each time; the medians compared. The busy stall frame: the
// stall_frames program's own line.
//   node bench/web/measure.mjs URL
import { Browser } from "../../tools/web-browser.mjs";

const [url] = process.argv.slice(2);
const ROUNDS = 5;
const FIRST_DRAW = `(() => {
    for (const context of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
        for (const name of ["drawArrays", "drawElements"]) {
            const draw = context.prototype[name];
            context.prototype[name] = function (...args) {
                if (window.ngFirstDraw === undefined) window.ngFirstDraw = performance.now();
                return draw.apply(this, args);
            };
        }
    }
})();`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const browser = await Browser.launch({ width: 1920, height: 1080 });
try {
    await browser.page("Network.enable");
    await browser.page("Page.addScriptToEvaluateOnNewDocument", { source: FIRST_DRAW });
    const firstDraw = async (page) => {
        await browser.page("Storage.clearDataForOrigin", { origin: new URL(url).origin, storageTypes: "indexeddb" });
        await browser.page("Page.navigate", { url: new URL(page, url).href });
        await browser.waitFor("window.ngFirstDraw !== undefined", `the first frame of ${page}`, 120);
        return browser.evaluate("window.ngFirstDraw");
    };
    const BARE = "bench/bench.html?program=bare_first_frame&args=/fonts/NotoSansCJKsc-Regular.otf+0";
    await firstDraw("index.html");
    await browser.waitFor("navigator.serviceWorker.ready.then(() => true)", "the game kept for later visits");
    await firstDraw(BARE);
    const game = [], bare = [];
    for (let round = 0; round < ROUNDS; ++round) {
        game.push(await firstDraw("index.html"));
        bare.push(await firstDraw(BARE));
    }
    const [g, b] = [median(game), median(bare)];
    console.log(`a later visit's first frame: game ${g.toFixed(0)} ms, bare SDL ${b.toFixed(0)} ms ` +
        `(median of ${ROUNDS}), ratio ${(g / b).toFixed(2)}`);

    const seen = browser.console.length;
    await browser.page("Page.navigate", { url: new URL("bench/bench.html?program=stall_frames", url).href });
    const line = () => browser.console.slice(seen).find((text) => text.startsWith("busy stall frame"));
    const end = Date.now() + 300000;
    while (!line() && Date.now() < end) await new Promise((done) => setTimeout(done, 200));
    if (!line()) throw new Error(`no busy stall frame line:\n${browser.console.slice(seen).join("\n")}`);
    console.log(line());
} finally {
    await browser.close();
}
