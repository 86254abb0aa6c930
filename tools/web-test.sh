#!/usr/bin/env bash
# The browser build, tested end to end: builds it, serves it on 127.0.0.1, and plays the visits of
# tools/web-scenario.mjs in headless Chromium and natively from the same saves, seed and clock.
# Fails when a command fails in the page, when the page answers or draws otherwise than the
# native game, when the browser's own frames do not run the game, or when the save made on going
# to the background is not there after a reload. Frames and answers stay in build/web/test.
#   tools/web-test.sh            (installs what it needs through tools/web-deps.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

t0=$SECONDS
sysroot="$(tools/web-deps.sh | tail -1)"
echo "[$((SECONDS - t0)) s] web libraries ready"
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
rm -rf "$out"
mkdir -p "$out"
tools/prepare-evening.sh "$work/evening" >/dev/null

/usr/bin/python3 tools/web-serve.py build/web/page --port 0 >"$work/serve.log" 2>&1 &
server=$!
for _ in $(seq 100); do
    grep -q "^serving" "$work/serve.log" 2>/dev/null && break
    sleep 0.1
done
address="$(sed -n 's|^serving .* on \(http://[^ ]*\)$|\1|p' "$work/serve.log")"
[ -n "$address" ] || { cat "$work/serve.log"; exit 1; }

status=0
timeout 1800 node tools/web-scenario.mjs "$address" build/debug/app/nightgrill \
    build/web/page-files/fonts/NotoSansCJKsc-Regular.otf "$work/evening/prefs.json" "$out" ||
    status=1
echo "[$((SECONDS - t0)) s] frames and answers in $out"
[ "$status" -eq 0 ] && echo "web-test: passed" || echo "web-test: FAILED"
exit "$status"
