// The page as an app: the service worker that keeps the game for starts without the network, the
// pause while the page covers the game (a phone held upright), and the screen's safe area, clear
// of a phone's notch, rounded corners and home bar, passed to the game.
"use strict";

(function () {
    // Registered once the game has what it needs, so its copy of the files does not compete
    // with the first visit's own download (it takes them from the browser's cache).
    if ("serviceWorker" in navigator) {
        window.addEventListener("load", function () {
            navigator.serviceWorker.register("sw.js").catch(function (error) {
                console.error("the game cannot be kept for offline play:", error);
            });
        });
    }

    const canvas = document.getElementById("canvas");
    const rotate = document.getElementById("rotate");
    // Its padding is the browser's env(safe-area-inset-*), in CSS pixels (style.css).
    const safeArea = document.getElementById("safe-area");

    function reportPage() {
        if (!Module.calledRun) return;
        const covered = getComputedStyle(rotate).display !== "none";
        Module.ccall("ng_page_covered", null, ["number"], [covered ? 1 : 0]);
        const style = getComputedStyle(safeArea);
        const scale = canvas.width / Math.max(1, canvas.clientWidth);
        const inset = (side) => scale * (parseFloat(style["padding" + side]) || 0);
        Module.ccall("ng_page_safe_area", null, ["number", "number", "number", "number"],
            [inset("Left"), inset("Top"), inset("Right"), inset("Bottom")]);
    }
    // After the frame in which the canvas took its new size.
    const reportSoon = function () { requestAnimationFrame(reportPage); };
    window.addEventListener("resize", reportSoon);
    window.addEventListener("orientationchange", reportSoon);
    // The game asks once it has started (engine/platform/Platform.cpp).
    Module.ngReportPage = reportPage;
})();
