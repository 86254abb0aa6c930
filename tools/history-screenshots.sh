#!/usr/bin/env bash
# Screenshots of the history panel at home, headless, from the prepared evening record with 40
# days of history (tools/prepare-history.sh): the last week's money, a day of the month picked,
# the service of every day and the dishes; each at 1920x1080, 2532x1170 and 1280x720.
#   tools/history-screenshots.sh [BUILD_DIR]   (default build/release, as ./play.sh builds it;
#                                               the PNGs go into BUILD_DIR/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/screenshot-lib.sh

for size in 1920x1080 2532x1170 1280x720; do
    data=$(mktemp -d)
    tools/prepare-history.sh "$data"
    shot() { echo "frames 3"; echo "screenshot $out/history-$1-$size.png"; }
    {
        echo "frames 5"
        echo "click modeDayTime"
        echo "click historyButton"
        shot week
        echo "click range30Button"
        echo "click moneyChart"
        shot month
        echo "click rangeAllButton"
        echo "click serviceButton"
        echo "click serviceChart"
        shot service
        echo "click dishButton"
        shot dishes
    } > "$data/script.txt"
    run_script "$size" --seed 3 --scene Home
done
ls "$out"/history-*.png
