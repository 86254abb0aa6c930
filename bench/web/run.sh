#!/usr/bin/env bash
# The browser build measured in one run of headless Chromium: the download, start to the first
# frame against the bare start-up program (bench/start) opening the same canvas and font, and a
# busy stall frame against a bare SDL loop drawing the same quads.
#   bench/web/run.sh            (tools/web-deps.sh installs what it needs)
set -euo pipefail
cd "$(dirname "$0")/../.."
. tools/web-lib.sh
ng_web_build >/dev/null
cmake --build build/web --target bare_first_frame stall_frames >/dev/null
page=build/web/page

echo "download (bytes, and gzip -9):"
raw=0
packed=0
for file in nightgrill.wasm nightgrill.data nightgrill.js; do
    size=$(stat -c %s "$page/$file")
    gz=$(gzip -9c "$page/$file" | wc -c)
    printf '  %-16s %9d %9d\n' "$file" "$size" "$gz"
    raw=$((raw + size))
    packed=$((packed + gz))
done
printf '  %-16s %9d %9d\n' total "$raw" "$packed"

ng_web_scratch
ng_web_serve "$page" "$web_work/serve.log"
timeout 900 node bench/web/measure.mjs "$web_address"
