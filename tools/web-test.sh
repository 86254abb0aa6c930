#!/usr/bin/env bash
# The browser build, tested end to end: builds it, serves it on 127.0.0.1 and plays the scenario
# below in headless Chromium and natively from the same save, seed and clock. Fails when a
# command fails in the page, when the page's frame differs from the native one (a line of text
# held tightly), when the browser's own frames do not run the game, or when the save made on
# going to the background is not there after a reload.
#   tools/web-test.sh            (installs what it needs through tools/web-deps.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

# ---- The scenario ------------------------------------------------------------------------------
# The scene the game starts in, and the save it starts from (written into DIR).
SCENE=WorkPlace
prepare_save() { tools/prepare-evening.sh "$1" >/dev/null; }
SEED=7
NOW="2026-05-22 18:00:00"
SIZE=1280x720
# Automation commands, run in the page with the browser's frames held, and natively.
COMMANDS='
frames 600
scene
'
# A line of text compared tightly (x,y,w,h in the frame): the first line of two speech bubbles.
TEXT_REGION=460,110,380,28
# ------------------------------------------------------------------------------------------------

t0=$SECONDS
sysroot="$(tools/web-deps.sh | tail -1)"
export NODE_PATH=/usr/share/nodejs
cmake --preset web -DNG_WEB_SYSROOT="$sysroot" >/dev/null
cmake --build --preset web
. tools/deps.sh
ng_install_missing
cmake --preset debug >/dev/null
cmake --build --preset debug --target nightgrill
echo "[$((SECONDS - t0)) s] built"

work="$(mktemp -d)"
server=""
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
out="${NG_WEB_TEST_OUT:-build/web/test}"
mkdir -p "$out"
prepare_save "$work/native"
prepare_save "$work/web"
record="$work/web/prefs.json"
[ -f "$record" ] || echo '{}' >"$record"

# Native: the same commands, then the frame.
printf '%s\nscreenshot %s\n' "$COMMANDS" "$out/native.png" >"$work/native.txt"
build/debug/app/nightgrill --headless --size "$SIZE" --data-dir "$work/native" --seed "$SEED" \
    --now "$NOW" --scene "$SCENE" --font build/web/page-files/fonts/NotoSansCJKsc-Regular.otf \
    --script "$work/native.txt" >"$out/native-answers.txt"

# The browser.
/usr/bin/python3 tools/web-serve.py build/web/page --port 0 >"$work/serve.log" 2>&1 &
server=$!
for _ in $(seq 100); do
    grep -q "^serving" "$work/serve.log" 2>/dev/null && break
    sleep 0.1
done
address="$(sed -n 's|^serving .* on \(http://[^ ]*\)$|\1|p' "$work/serve.log")"
[ -n "$address" ] || { cat "$work/serve.log"; exit 1; }
printf '%s' "$COMMANDS" >"$work/commands.txt"
query="scene=$SCENE&seed=$SEED&now=$(printf '%s' "$NOW" | sed 's/ /%20/g')"
status=0
node --experimental-websocket tools/web-scenario.mjs "$address?$query" "$record" \
    "$work/commands.txt" "$out" "$SIZE" || status=1
[ -f "$out/web.png" ] &&
    { /usr/bin/python3 tools/web-compare.py "$out/native.png" "$out/web.png" "$TEXT_REGION" \
        "$out/difference.png" || status=1; }
echo "[$((SECONDS - t0)) s] frames and answers in $out"
[ "$status" -eq 0 ] && echo "web-test: 1 passed, 0 failed" || echo "web-test: 0 passed, 1 failed"
exit "$status"
