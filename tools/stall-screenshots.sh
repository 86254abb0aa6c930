#!/usr/bin/env bash
# Screenshots of the stall evening, headless, from the prepared evening record
# (tests/e2e/StallEvening.json): at 18:00 with the first customers, and at a busy moment (a
# loaded grill, seasoning being shaken, a review scrolling), each at 1920x1080 and at a
# phone's 2400x1080.
#   tools/stall-screenshots.sh [BUILD_DIR]   (default build/release, as ./play.sh builds it;
#                                             the PNGs go into BUILD_DIR/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
game="$build/app/nightgrill"
[ -x "$game" ] || { echo "build nightgrill first: cmake --build $build --target nightgrill"; exit 1; }
out="$build/screenshots"
mkdir -p "$out"

data=""
trap '[ -z "$data" ] || rm -rf "$data"' EXIT

for size in 1920x1080 2400x1080; do
    data=$(mktemp -d)
    tools/prepare-evening.sh "$data"
    cat > "$data/script.txt" <<SCRIPT
frames 30
screenshot $out/stall-1800-$size.png
click OrderItemUI
click RightBottomMeat
click CookedMeat
click OrderItemUI
click RightBottomMeat
click CuminJar
click SesameJar
click ChiliJar
click ChiliJar
SCRIPT
    for _ in $(seq 14); do echo "click AddCoalButton" >> "$data/script.txt"; done
    cat >> "$data/script.txt" <<SCRIPT
wait 2.5
click GrillFoodView
wait 0.8
click OnionJar
frames 13
screenshot $out/stall-busy-$size.png
SCRIPT
    "$game" --headless --data-dir "$data" --seed 10 --scene WorkPlace --size "$size" \
        --script "$data/script.txt" > "$data/answers.jsonl" 2> "$data/log.txt" || {
        echo "the run at $size failed:"; cat "$data/answers.jsonl"; exit 1; }
    # A failed step leaves a picture that does not show what its name says.
    if grep -q '"ok":false' "$data/answers.jsonl"; then
        echo "some steps failed at $size:"; grep '"ok":false' "$data/answers.jsonl"; exit 1
    fi
    rm -rf "$data"
done
ls "$out"/stall-*.png
