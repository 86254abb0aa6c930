#!/usr/bin/env bash
# Screenshots of the stall evening, headless, from the prepared evening record
# (tests/e2e/StallEvening.json): at 18:00 with the first customers, and at a busy moment (a
# loaded grill, seasoning being shaken, a review scrolling), each at 1280x720, 1920x1080, a
# phone's 2400x1080 and a phone held sideways at 2532x1170; and at 1920x1080 the side on the coals: done (翻 and light smoke) and
# burning (thick smoke) while the side facing up still looks raw; and a serve's answer.
#   tools/stall-screenshots.sh [BUILD_DIR]   (default build/release, as ./play.sh builds it;
#                                             the PNGs go into BUILD_DIR/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/screenshot-lib.sh

for size in 1280x720 1920x1080 2400x1080 2532x1170; do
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

# A serve's answer, at 1920x1080 and 1280x720: the first evening's order made as its steps say
# (a perfect serve: the word, the pay, the coins and a pleased customer), and a raw one served
# at once (the fault, no pay, the bubble shaking).
for size in 1920x1080 1280x720; do
    data=$(mktemp -d)
    tools/prepare-evening.sh "$data"
    python3 - "$game" "$data" "$size" "$out" <<'PY'
import json, subprocess, sys
game, data, size, out = sys.argv[1:]
prefs = json.load(open(f"{data}/prefs.json", encoding="utf-8"))
record = json.loads(prefs["USER_DATA"])
record["businessDay"] = 0
prefs["USER_DATA"] = json.dumps(record, ensure_ascii=False)
json.dump(prefs, open(f"{data}/prefs.json", "w", encoding="utf-8"))
run = subprocess.Popen([game, "--headless", "--data-dir", data, "--size", size, "--seed", "10",
                        "--scene", "WorkPlace", "--script", "-"], stdin=subprocess.PIPE,
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
def send(command):
    run.stdin.write(command + "\n")
    run.stdin.flush()
    answer = json.loads(run.stdout.readline())
    if not answer["ok"]:
        sys.exit(f"{command}: {answer}")
    return answer
def cook(side):
    while int(send(f"text GrillFoodView/{side}Badge/{side}")["text"]) < 95:
        send("frames 6")
for step in ["frames 2", "key Escape", "wait 0.5"] + ["click AddCoalButton"] * 8:
    send(step)
for jar in ["RightBottomMeat", "BrushOilButton", "CuminJar", "ChiliJar", "SesameJar"]:
    send(f"click {jar}")
    send("frames 2")
cook("frontScoreText")
send("click GrillFoodView")
cook("backScoreText")
for step in ["click CookedMeat", "frames 24", f"screenshot {out}/stall-serve-{size}.png",
             "wait 3", "click OrderItemUI", "click RightBottomMeat", "click CookedMeat",
             "frames 14", f"screenshot {out}/stall-serve-raw-{size}.png"]:
    send(step)
run.stdin.close()
sys.exit(run.wait())
PY
    rm -rf "$data"
    data=""
done
ls "$out"/stall-*.png
