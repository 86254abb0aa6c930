// Keeps one version of the game's files for starts without the network. Each version fills a
// cache of its own, whole, while it installs in the background; the version that opened a page
// serves it to its end, and a new one takes over only once no page of the old is open, at the
// next start. The save lives in IndexedDB, which no version touches.
"use strict";
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "nightgrill-" + VERSION;

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys().then((names) => Promise.all(names
        .filter((name) => name.startsWith("nightgrill-") && name !== CACHE)
        .map((name) => caches.delete(name)))));
});

// The game's page, whatever its query (?seed=...), is the cached index.
function cacheKey(request) {
    const path = new URL(request.url).pathname;
    const scope = new URL(registration.scope).pathname;
    return request.mode === "navigate" && (path === scope || path === scope + "index.html")
        ? scope : request;
}

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(cacheKey(request), { ignoreSearch: true }))
        .then((kept) => kept || fetch(request)));
});
