// The page as an app: the service worker that keeps the game for starts without the network.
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
})();
