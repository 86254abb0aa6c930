// The page around the game: program arguments, the save folder kept in IndexedDB, the phone's
// keyboard, sound unlocked by the first gesture, full screen, and the automation call used by
// tools/web-test.sh.
"use strict";

(function () {
    const SAVE_FOLDER = "/data";
    const status = document.getElementById("status");
    const keyboard = document.getElementById("keyboard");
    const canvas = document.getElementById("canvas");

    // ?scene=NAME&seed=N&now=yyyy-MM-dd+HH:mm:ss pass through to the game, as on the command line.
    function gameArguments() {
        const query = new URLSearchParams(location.search);
        const args = ["--windowed", "--data-dir", SAVE_FOLDER];
        for (const name of ["scene", "seed", "now"]) {
            if (query.has(name)) args.push("--" + name, query.get(name));
        }
        return args;
    }

    // One IndexedDB copy at a time; a save asked for during a copy gets one more after it.
    let copying = false;
    let copyAgain = false;
    let copyAsked = false;
    let storedWaiters = [];
    function copyToIndexedDb() {
        if (copying) {
            copyAgain = true;
            return;
        }
        copying = true;
        FS.syncfs(false, function (error) {
            copying = false;
            if (error) console.error("the save did not reach IndexedDB:", error);
            if (copyAgain) {
                copyAgain = false;
                copyToIndexedDb();
            } else if (!copyAsked) {
                storedWaiters.forEach(function (done) { done(); });
                storedWaiters = [];
            }
        });
    }

    // One tab of the game at a time holds the save, from before it is read until the tab goes
    // (the browser lets go then). A second tab says so and waits: it starts only once the first
    // has gone, which also covers a reload whose old page lets go a moment late. Browsers
    // without the locks API (pages not served securely) or refusing it start as before.
    const SAVE_LOCK = "nightgrill-save";
    const saveHeld = !navigator.locks ? Promise.resolve() : new Promise(function (held) {
        const holdForTheTabsLife = function () {
            held();
            return new Promise(function () {});
        };
        navigator.locks.request(SAVE_LOCK, { ifAvailable: true }, function (lock) {
            if (lock) return holdForTheTabsLife();
            status.textContent = "游戏已在另一个标签页中打开";
            navigator.locks.request(SAVE_LOCK, function () {
                status.textContent = "";
                return holdForTheTabsLife();
            });
        }).catch(held);
    });

    function mountSaveFolder() {
        Module.addRunDependency("save-folder");
        saveHeld.then(function () {
            FS.mkdir(SAVE_FOLDER);
            FS.mount(FS.filesystems.IDBFS, {}, SAVE_FOLDER);
            FS.syncfs(true, function (error) {
                if (error) console.error("the saved game could not be read from IndexedDB:", error);
                if (window.ngBeforeStart) window.ngBeforeStart(FS, SAVE_FOLDER);
                Module.removeRunDependency("save-folder");
            });
        });
    }

    // Text typed on a phone's keyboard arrives in the hidden field; the game takes it from there.
    // Keys without text (Backspace, arrows, Return) reach the game through SDL as on desktop.
    let composing = false;
    keyboard.addEventListener("compositionstart", function () { composing = true; });
    keyboard.addEventListener("compositionupdate", function (event) {
        Module.ccall("ng_page_composition", null, ["string"], [event.data || ""]);
    });
    keyboard.addEventListener("compositionend", function (event) {
        composing = false;
        Module.ccall("ng_page_composition", null, ["string"], [""]);
        Module.ccall("ng_page_text", null, ["string"], [event.data || ""]);
        keyboard.value = "";
    });
    keyboard.addEventListener("input", function (event) {
        if (composing || event.isComposing) return;
        if (keyboard.value) Module.ccall("ng_page_text", null, ["string"], [keyboard.value]);
        keyboard.value = "";
    });
    // Printable keys come as the field's input; SDL must not type them a second time.
    keyboard.addEventListener("keypress", function (event) { event.stopPropagation(); });
    // Phones open their keyboard only for a field focused while the tap is handled (iPhones
    // strictly): the game would focus it a frame later, too late, so a tap on a text field
    // focuses it at once.
    canvas.addEventListener("touchend", function (event) {
        const touch = event.changedTouches[0];
        if (!touch || !Module.calledRun) return;
        const box = canvas.getBoundingClientRect();
        const x = ((touch.clientX - box.left) * canvas.width) / box.width;
        const y = ((touch.clientY - box.top) * canvas.height) / box.height;
        if (Module.ccall("ng_page_text_field_at", "number", ["number", "number"], [x, y])) {
            keyboard.focus({ preventScroll: true });
        }
    });

    // Browsers keep sound locked until a gesture on the page.
    function unlockSound() {
        const context = Module.SDL2 && Module.SDL2.audioContext;
        if (context && context.state !== "running") context.resume();
    }
    for (const type of ["pointerdown", "touchend", "keydown"]) {
        document.addEventListener(type, unlockSound, { capture: true, passive: true });
    }

    // The game's full screen is the browser's, which is granted only shortly after a gesture: a
    // wish the browser refuses waits for the next one. Browsers without it keep their bars.
    let fullScreenWish = null;
    function grantFullScreenWish() {
        if (fullScreenWish === null) return;
        const root = document.documentElement;
        const asked = fullScreenWish === !!document.fullscreenElement ? null
            : fullScreenWish ? root.requestFullscreen && root.requestFullscreen({ navigationUI: "hide" })
            : document.exitFullscreen && document.exitFullscreen();
        if (!asked) {
            fullScreenWish = null;
            return;
        }
        asked.then(function () { fullScreenWish = null; }, function () {});
    }
    for (const type of ["pointerup", "touchend", "keydown"]) {
        document.addEventListener(type, grantFullScreenWish, { capture: true, passive: true });
    }
    // Pinch zoom and double-tap zoom stay off on phones that ignore the viewport's limits.
    document.addEventListener("gesturestart", function (event) { event.preventDefault(); });
    document.addEventListener("dblclick", function (event) { event.preventDefault(); });

    window.Module = {
        canvas: canvas,
        arguments: gameArguments(),
        preRun: [mountSaveFolder],
        print: function (text) { console.log(text); },
        printErr: function (text) { console.error(text); },
        // tools/web-test.sh holds the browser's frames while its commands step the game.
        preMainLoop: function () { return !window.ngHoldFrames; },
        onAbort: function () { status.textContent = "出错了，请刷新页面重试"; },
        ngSchedulePersist: function () {
            if (copyAsked) return;
            copyAsked = true;
            queueMicrotask(function () {
                copyAsked = false;
                copyToIndexedDb();
            });
        },
        // Resolves once every save asked for so far is in IndexedDB.
        ngStored: function () {
            return new Promise(function (done) {
                if (copying || copyAsked) storedWaiters.push(done);
                else done();
            });
        },
        ngSetFullScreen: function (on) {
            fullScreenWish = !!on;
            grantFullScreenWish();
        },
        ngShowKeyboard: function (shown) {
            if (shown) keyboard.focus({ preventScroll: true });
            else keyboard.blur();
        },
        // Automation commands, one a line; resolves to one parsed answer a command.
        ngRun: function (commands) {
            const answers = Module.ccall("ng_page_automation", "string", ["string"], [commands]);
            return answers.split("\n").filter(Boolean).map(function (line) { return JSON.parse(line); });
        },
    };
})();
