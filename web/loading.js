// The loading screen: the title art, a bar of how much of the game has come of how much, and one
// tip. The game's two large files are fetched here, counted as they arrive, and handed to the
// game's script once the package is whole; the program compiles while it streams in.
"use strict";

(function () {
    const build = window.ngBuild;
    const screen = document.getElementById("loading");
    const bar = screen.querySelector(".bar");
    const progress = screen.querySelector(".progress");
    const amount = screen.querySelector(".amount");
    const TIPS = [
        "炭火弱了记得加炭，火小了串烤不熟。",
        "串要翻面，两面都烤好了再放上盘子。",
        "照客人说的撒调料，满意的客人给得更多。",
        "白天去市场进货，回家把食材做成菜品再出摊。",
        "看清价签上的“今晚约”，按客人的需要进货不浪费。",
        "体力不够时回家休息，第二天精神满满。",
    ];
    screen.querySelector(".tip").textContent = "小贴士：" + TIPS[Math.floor(Math.random() * TIPS.length)];

    const url = (name) => build.folder + name;
    const total = build.sizes["nightgrill.wasm"] + build.sizes["nightgrill.data"];
    let received = 0;
    const megabytes = (bytes) => (bytes / 1048576).toFixed(1);
    function show() {
        const percent = Math.min(100, Math.round((100 * received) / total));
        bar.style.width = percent + "%";
        progress.setAttribute("aria-valuenow", String(percent));
        amount.textContent = received < total
            ? "正在载入 " + megabytes(received) + " / " + megabytes(total) + " MB" : "正在启动…";
    }
    show();

    // The bytes of `stream` as they come, counted; resolves to all of them.
    function countedBytes(stream, keep) {
        const reader = stream.getReader();
        const chunks = [];
        return (function next() {
            return reader.read().then(function (chunk) {
                if (chunk.done) return chunks;
                received += chunk.value.length;
                show();
                if (keep) chunks.push(chunk.value);
                return next();
            });
        })();
    }

    function fetched(name) {
        return fetch(url(name)).then(function (response) {
            if (!response.ok) throw new Error(name + ": " + response.status);
            return response;
        });
    }

    function failed(error) {
        console.error("the game could not be loaded:", error);
        document.getElementById("status").textContent = "载入失败，请检查网络后刷新页面";
    }

    const program = fetched("nightgrill.wasm");
    program.then(function (response) { return countedBytes(response.clone().body, false); })
        .catch(failed);
    const packaged = fetched("nightgrill.data")
        .then(function (response) { return countedBytes(response.body, true); })
        .then(function (chunks) {
            const whole = new Uint8Array(chunks.reduce(function (sum, c) { return sum + c.length; }, 0));
            let at = 0;
            for (const chunk of chunks) {
                whole.set(chunk, at);
                at += chunk.length;
            }
            return whole.buffer;
        });

    Module.locateFile = function (name) { return url(name); };
    Module.instantiateWasm = function (imports, receive) {
        program.then(function (response) { return WebAssembly.instantiateStreaming(response, imports); })
            .then(function (made) { receive(made.instance, made.module); }, failed);
        return {};
    };
    Module.setStatus = function (text) {
        if (text === "") screen.remove();
    };
    packaged.then(function (data) {
        Module.getPreloadedPackage = function () { return data; };
        const script = document.createElement("script");
        script.src = url("nightgrill.js");
        document.body.appendChild(script);
    }, failed);
})();
