#!/usr/bin/env bash
# Screenshots of the home, headless, from the prepared evening record (tests/e2e/StallEvening.json:
# dishes of every food, coal, seasonings): the room by day, the dish panel, the day's accounts,
# the open phone with its shop, the tasks, the achievements, the stamina note, the room by night
# and the card of the next day; then a new game's first morning with its guide; each at
# 1920x1080, at a phone's 2400x1080, at a phone held sideways at 2532x1170 and at 1280x720.
#   tools/home-screenshots.sh [BUILD_DIR]   (default build/release, as ./play.sh builds it;
#                                            the PNGs go into BUILD_DIR/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/screenshot-lib.sh

for size in 1920x1080 2400x1080 2532x1170 1280x720; do
    data=$(mktemp -d)
    tools/prepare-evening.sh "$data"
    shot() { echo "frames 5"; echo "screenshot $out/home-$1-$size.png"; }
    {
        echo "frames 5"
        echo "click modeDayTime"
        shot day
        echo "click accompanimentButton"
        shot dishes
        echo "click DishPanelUI/closeButton"
        echo "click restButton"
        shot accounts
        echo "click SettlementPanel2/closeButton"
        echo "click phone"
        echo "click catPin"
        shot phone
        echo "click phoneCloseButton"
        echo "click taskButton"
        shot tasks
        echo "click TaskPanel/closeButton"
        echo "click achievementButton"
        shot achievements
        echo "click returnBtn"
        echo "click staminaButton"
        shot stamina
        echo "click staminaButton"
        echo "click modeNight"
        shot night
        echo "click restButton"
        echo "click endToday"
        echo "wait 6"
        shot newday
    } > "$data/script.txt"
    run_script "$size" --seed 3 --scene Home

    data=$(mktemp -d)
    shot guide > "$data/script.txt"
    run_script "$size" --seed 3 --scene Home
done
ls "$out"/home-*.png
