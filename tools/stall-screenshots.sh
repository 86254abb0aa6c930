#!/usr/bin/env bash
# Screenshots of the stall evening, headless, from the prepared evening record
# (tests/e2e/StallEvening.json): at 18:00 with the first customers, and at a busy moment (a
# loaded grill, seasoning being shaken, a review scrolling), each at 1920x1080 and at a
# phone's 2400x1080; and at 1920x1080 the side on the coals: done (翻 and light smoke) and
# burning (thick smoke) while the side facing up still looks raw.
#   tools/stall-screenshots.sh [BUILD_DIR]   (default build/release, as ./play.sh builds it;
#                                             the PNGs go into BUILD_DIR/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/screenshot-lib.sh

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
    run_script "$size" --seed 10 --scene WorkPlace
done
data=$(mktemp -d)
tools/prepare-evening.sh "$data"
{
    echo "frames 30"
    echo "click OrderItemUI"
    echo "click RightBottomMeat"
    for _ in $(seq 12); do echo "click AddCoalButton"; done
    echo "wait 10.6"
    echo "screenshot $out/stall-turn-1920x1080.png"
    echo "wait 5"
    echo "screenshot $out/stall-smoke-1920x1080.png"
} > "$data/script.txt"
run_script 1920x1080 --seed 10 --scene WorkPlace
ls "$out"/stall-*.png
