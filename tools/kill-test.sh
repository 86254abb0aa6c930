#!/usr/bin/env bash
# Kills the game (SIGKILL) at random moments of play, ROUNDS times, on one data folder. After
# every kill the game starts again there and must load a whole record (the one before the last
# save or the one after it, never a torn one, nothing set aside as unreadable) and play on.
#   tools/kill-test.sh ROUNDS [BUILD_DIR]      (default build/debug)
# The player is a scripted stall evening. To kill another player (the player bot), set
# NG_KILL_PLAYER to its command line: it is run with the data folder as its last argument and
# must exec the game, so that the kill reaches the game itself. Each kill comes within
# NG_KILL_MAX_MS milliseconds of the start (3000 unless set).
set -euo pipefail
[ $# -ge 1 ] || { sed -n 2,9p "$0"; exit 2; }
rounds=$1
cd "$(dirname "$0")/.."
build=${2:-build/debug}
game="$build/app/nightgrill"
[ -x "$game" ] || { echo "build nightgrill first: cmake --build $build --target nightgrill"; exit 1; }
max_ms=${NG_KILL_MAX_MS:-3000}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"

# Serves one customer after another, with waits in which saves and the clock run on.
for _ in $(seq 40); do
    cat <<'SCRIPT'
click AddCoalButton
click AddCoalButton
click OrderItemUI
click RightBottomMeat
click CuminJar
wait 2
click GrillFoodView
wait 2
click CookedMeat
wait 1
SCRIPT
done > "$work/evening.txt"
printf 'state\nsave\nframes 30\nstate\n' > "$work/check.txt"

# A fresh evening, started once quietly so the stored record is in the game's own form.
prepare() {
    rm -rf "$data"
    tools/prepare-evening.sh "$data"
    "$game" --headless --data-dir "$data" --scene WorkPlace --script "$work/check.txt" \
        > /dev/null 2>&1
}
prepare

play() {
    if [ -n "${NG_KILL_PLAYER:-}" ]; then
        # shellcheck disable=SC2086
        exec $NG_KILL_PLAYER "$data"
    fi
    exec "$game" --headless --data-dir "$data" --scene WorkPlace --seed "$1" \
        --script "$work/evening.txt"
}

# The stored record must be whole, and the restarted game must load exactly it and play on.
check() {
    python3 - "$data" "$work/stored.json" <<'PY' || return 1
import json, os, sys
data, kept = sys.argv[1], sys.argv[2]
aside = [n for n in os.listdir(data) if ".unreadable-" in n]
if aside: print("FAILED: set aside as unreadable: " + ", ".join(aside)); sys.exit(1)
try:
    prefs = json.load(open(os.path.join(data, "prefs.json"), encoding="utf-8"))
    record = json.loads(prefs["USER_DATA"])
except Exception as e:
    print("FAILED: torn or missing record: %r" % e); sys.exit(1)
json.dump(record, open(kept, "w", encoding="utf-8"))
PY
    "$game" --headless --data-dir "$data" --scene WorkPlace --script "$work/check.txt" \
        > "$work/answers.txt" 2> "$work/check-log.txt" || true
    python3 - "$work/stored.json" "$work/answers.txt" <<'PY'
import json, sys
record = json.load(open(sys.argv[1], encoding="utf-8"))
lines = [json.loads(l) for l in open(sys.argv[2], encoding="utf-8")]
if len(lines) != 4 or not all(l["ok"] for l in lines):
    print("FAILED: the game did not play on: %s" % lines); sys.exit(1)
loaded = lines[0]["record"]
differ = sorted(k for k in set(record) | set(loaded) if record.get(k) != loaded.get(k))
if differ: print("FAILED: the game did not load the stored record: " + ", ".join(differ)); sys.exit(1)
print("money %s, served %s, stamina %s, saved %s" % (record["money"], record.get("serviceNum"),
      record.get("currentPower"), record.get("saveTimeStr", "")))
PY
}

fresh=0
evenings=1
previous=""
for round in $(seq "$rounds"); do
    ( play "$round" > /dev/null 2>&1 ) &
    player=$!
    delay_ms=$(( (RANDOM * 32768 + RANDOM) % max_ms ))
    sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
    kill -KILL "$player" 2>/dev/null || true
    wait "$player" 2>/dev/null || true
    stored=$(cat "$data/prefs.json" 2>/dev/null || true)
    [ "$stored" = "$previous" ] || fresh=$((fresh + 1))
    if ! result=$(check); then
        echo "round $round: killed after ${delay_ms} ms: $result"
        cat "$work/check-log.txt" | tail -20
        exit 1
    fi
    echo "round $round: killed after ${delay_ms} ms: $result"
    # Once the stall's stamina is spent nothing more is served or saved: a new evening, so the
    # kills keep landing among saves.
    if python3 -c 'import json, sys; sys.exit(json.load(open(sys.argv[1]))["currentPower"] > 0)' \
        "$work/stored.json"; then
        prepare
        evenings=$((evenings + 1))
    fi
    previous=$(cat "$data/prefs.json")
done
echo "$rounds kills over $evenings evenings: every record whole and loaded; $fresh rounds had" \
    "saved anew before the kill"
