#!/usr/bin/env bash
# The browser build, tested end to end: builds it, serves it on 127.0.0.1, and plays the visits of
# tools/web-scenario.mjs in headless Chromium and natively from the same saves, seed and clock.
# Fails when a command fails in the page, when the page answers or draws otherwise than the
# native game, when the browser's own frames do not run the game, or when the save made on going
# to the background is not there after a reload, or when a save code made on one side does not
# give the other the same record (tools/web-transfer.mjs), or when an evening at the stall does
# not go on from 继续游戏 after a reload or a discarded tab (tools/web-resume.mjs), or when the
# history panel does not show its days (tools/web-history.mjs); then tools/web-app.mjs checks
# the page as an app (its loads on slow 4G, offline play, upright pause, safe area and update).
# Frames and answers stay in build/web/test.
#   tools/web-test.sh            (installs what it needs through tools/web-deps.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

. tools/web-lib.sh
t0=$SECONDS
ng_web_build
echo "[$((SECONDS - t0)) s] web version built"
. tools/deps.sh
ng_install_missing
cmake --preset debug >/dev/null
cmake --build --preset debug --target nightgrill
echo "[$((SECONDS - t0)) s] built"

ng_web_scratch
out="${NG_WEB_TEST_OUT:-build/web/test}"
rm -rf "$out"
mkdir -p "$out"
tools/prepare-evening.sh "$web_work/evening" >/dev/null

ng_web_serve build/web/page "$web_work/serve.log"

status=0
timeout 1800 node tools/web-scenario.mjs "$web_address" build/debug/app/nightgrill \
    build/web/page-files/fonts/NotoSansCJKsc-Regular.otf "$web_work/evening/prefs.json" "$out" ||
    status=1
echo "[$((SECONDS - t0)) s] the page as an app"
timeout 1200 node tools/web-app.mjs "$web_work/site" build/web/page build/web/program \
    "$web_work/evening/prefs.json" "$out" || status=1
echo "[$((SECONDS - t0)) s] frames and answers in $out"
[ "$status" -eq 0 ] && echo "web-test: passed" || echo "web-test: FAILED"
exit "$status"
