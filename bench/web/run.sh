#!/usr/bin/env bash
# The browser build measured in one run of headless Chromium: the download (every file a version
# ships, as built and as the server sends it), a later visit's first frame against the bare
# start-up program (bench/start) opening the same canvas and font, and a busy stall frame against
# a bare SDL loop drawing the same quads.
#   bench/web/run.sh            (tools/web-deps.sh installs what it needs)
set -euo pipefail
cd "$(dirname "$0")/../.."
. tools/web-lib.sh
ng_web_build >/dev/null
cmake --build build/web --target bare_first_frame stall_frames >/dev/null
page=build/web/page

echo "download (bytes as built, and as served: brotli, gzip):"
raw=0
br=0
gz=0
for file in "$page"/index.html "$page"/v/*/*; do
    case "$file" in *.br | *.gz) continue ;; esac
    size=$(stat -c %s "$file")
    packed_br=$(stat -c %s "$file.br" 2>/dev/null || echo "$size")
    packed_gz=$(stat -c %s "$file.gz" 2>/dev/null || echo "$size")
    printf '  %-18s %9d %9d %9d\n' "$(basename "$file")" "$size" "$packed_br" "$packed_gz"
    raw=$((raw + size))
    br=$((br + packed_br))
    gz=$((gz + packed_gz))
done
printf '  %-18s %9d %9d %9d\n' total "$raw" "$br" "$gz"

ng_web_scratch
ng_web_serve "$page" "$web_work/serve.log"
timeout 900 node bench/web/measure.mjs "$web_address"
