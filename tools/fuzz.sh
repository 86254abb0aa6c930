#!/usr/bin/env bash
# Runs one fuzz target for real: builds it with clang and libFuzzer (the `fuzz` preset), then
# fuzzes from its kept corpus for SECONDS. New inputs go to build/fuzz/corpus/TARGET, crashes
# and hangs to build/fuzz/findings/TARGET/; keep a fixed finding in tests/fuzz/corpus/TARGET/.
#   tools/fuzz.sh TARGET SECONDS [libFuzzer options...]
#   targets: record prefs catalogue script input_text picture_cache first_frame
set -euo pipefail
[ $# -ge 2 ] || { sed -n 2,6p "$0"; exit 2; }
target=$1 seconds=$2
shift 2
cd "$(dirname "$0")/.."
[ -d "tests/fuzz/corpus/$target" ] || { echo "no fuzz target named $target"; exit 2; }
. tools/deps.sh
NG_PACKAGES="$NG_PACKAGES clang-14 libclang-rt-14-dev"
ng_install_missing
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "fuzz_$target" -j "${NG_JOBS:-6}"
work="build/fuzz/corpus/$target" findings="build/fuzz/findings/$target"
mkdir -p "$work" "$findings"
# The timeout is generous: on a busy machine one fsync'd write can stall a unit for seconds.
exec "build/fuzz/tests/fuzz/fuzz_$target" "$work" "tests/fuzz/corpus/$target" \
    -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$@"
