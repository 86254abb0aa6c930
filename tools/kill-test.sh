#!/usr/bin/env bash
# Kills the game (SIGKILL) at random moments of play, ROUNDS times, on one data folder. After
# every kill the game starts again there and must load a whole record (the one before the last
# save or the one after it, never a torn one, nothing set aside as unreadable) and play on.
#   tools/kill-test.sh [--action checkout|dishes|rest|shop|tasks|evening] ROUNDS [BUILD_DIR]
# (BUILD_DIR defaults to build/debug.) Without --action the player is a scripted stall evening.
# With it the player repeats that action through the real screens (tools/kill-actions.py), each
# kill comes within the time the whole script takes without one, and every stored record must
# also be a state between actions: money, stock, products and rewards as before the action or
# after it (the evening: money, stock and coal as its orders paid, served and grilled; the game
# starts again from the main menu, whose 继续游戏 must go on at the stall at or after the last
# saved time with the stock and money saved). A round that fails is told and counted, the
# rounds go on from a fresh record, and the test fails at the end. To kill another player (the
# player bot), set NG_KILL_PLAYER to its command line: it is run with the data folder as its
# last argument and must exec the game, so that the kill reaches the game itself.
# NG_KILL_MAX_MS sets the kill window in milliseconds (3000 for the evening).
set -euo pipefail
action=""
if [ "${1:-}" = "--action" ]; then
    action=${2:-}
    shift 2 || true
fi
[ $# -ge 1 ] || { sed -n 2,17p "$0"; exit 2; }
rounds=$1
cd "$(dirname "$0")/.."
build=${2:-build/debug}
game="$build/app/nightgrill"
[ -x "$game" ] || { echo "build nightgrill first: cmake --build $build --target nightgrill"; exit 1; }
actions() { python3 tools/kill-actions.py "$action" "$@"; }
if [ -n "$action" ]; then
    read -r scene once first_seed restart_scene < <(actions describe) || exit 2
else
    scene=WorkPlace
fi
restart_scene=${restart_scene:-$scene}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
printf 'frames 30\n' > "$work/settle.txt"
# The start after a kill: what it loaded, then what the action checks of it (by default, that
# the game plays on).
resumes=""
printf 'state\nsave\n' > "$work/check.txt"
if [ -n "$action" ] && actions resume >> "$work/check.txt"; then
    resumes=yes
else
    printf 'frames 30\nstate\n' >> "$work/check.txt"
fi

if [ -z "$action" ]; then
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
    done > "$work/player.txt"
else
    actions script > "$work/player.txt"
fi

# A fresh record, started once quietly so the stored record is in the game's own form; the
# rounds of an action begin from that same form every time.
prepare() {
    rm -rf "$data"
    mkdir -p "$data"
    if [ -f "$work/start.json" ]; then
        cp "$work/start.json" "$data/prefs.json"
        return
    fi
    if [ -n "$action" ]; then
        actions record > "$data/prefs.json"
    else
        tools/prepare-evening.sh "$data"
    fi
    "$game" --headless --data-dir "$data" --scene "$scene" --script "$work/settle.txt" \
        > /dev/null 2>&1
    [ -z "$action" ] || cp "$data/prefs.json" "$work/start.json"
}

# An action's whole script without a kill, from the fresh record: what the checks compare
# with, and how long a round's play lasts. Seeds are tried in turn until one can judge (the
# shop's sticker needs a seed that draws a bonus).
if [ -n "$action" ]; then
    seed=$((first_seed - 1))
    while :; do
        seed=$((seed + 1))
        prepare
        started=$(date +%s%N)
        "$game" --headless --data-dir "$data" --scene "$scene" --seed "$seed" \
            --script "$work/player.txt" > "$work/reference-answers.txt" 2> /dev/null || true
        max_ms=$(( ($(date +%s%N) - started) / 1000000 ))
        cp "$data/prefs.json" "$work/reference.json"
        status=0
        verdict=$(actions check "$work/start.json" "$work/reference.json" \
            "$work/reference-answers.txt" "$work/reference.json") || status=$?
        [ "$status" -eq 3 ] && [ "$seed" -lt $((first_seed + 40)) ] && continue
        [ "$status" -eq 0 ] || { echo "the $action script without a kill: $verdict"; exit 1; }
        echo "seed $seed, the whole script in $max_ms ms: $verdict"
        break
    done
fi
max_ms=${NG_KILL_MAX_MS:-${max_ms:-3000}}
prepare

play() {
    if [ -n "${NG_KILL_PLAYER:-}" ]; then
        # shellcheck disable=SC2086
        exec $NG_KILL_PLAYER "$data"
    fi
    exec "$game" --headless --data-dir "$data" --scene "$scene" --seed "$1" \
        --script "$work/player.txt"
}

# The stored record must be whole, and the restarted game must load exactly it and play on.
check() {
    : > "$work/check-log.txt"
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
    # Judged before the restart below saves the record again.
    local between=""
    if [ -n "$action" ]; then
        between=$(actions check "$work/start.json" "$work/reference.json" \
            "$work/reference-answers.txt" "$data/prefs.json") || { echo "$between"; return 1; }
        between="; $between"
    fi
    "$game" --headless --data-dir "$data" --scene "$restart_scene" --script "$work/check.txt" \
        > "$work/answers.txt" 2> "$work/check-log.txt" || true
    if [ -n "$resumes" ]; then
        local resumed
        resumed=$(actions resumed "$work/stored.json" "$work/answers.txt") ||
            { echo "$resumed"; return 1; }
        between="$between; $resumed"
    fi
    python3 - "$work/stored.json" "$work/answers.txt" "$between" "$work/check.txt" <<'PY'
import json, sys
record = json.load(open(sys.argv[1], encoding="utf-8"))
lines = [json.loads(l) for l in open(sys.argv[2], encoding="utf-8")]
commands = [l for l in open(sys.argv[4], encoding="utf-8") if l.strip()]
if len(lines) != len(commands) or not all(l["ok"] for l in lines):
    print("FAILED: the game did not play on: %s" % lines); sys.exit(1)
loaded = lines[0]["record"]
differ = sorted(k for k in set(record) | set(loaded) if record.get(k) != loaded.get(k))
if differ: print("FAILED: the game did not load the stored record: " + ", ".join(differ)); sys.exit(1)
print("money %s, served %s, stamina %s, saved %s%s" % (record["money"], record.get("serviceNum"),
      record.get("currentPower"), record.get("saveTimeStr", ""), sys.argv[3]))
PY
}

fresh=0
records=1
failed=0
previous=""
started=$(date +%s)
for round in $(seq "$rounds"); do
    ( play "${seed:-$round}" > /dev/null 2>&1 ) &
    player=$!
    delay_ms=$(( (RANDOM * 32768 + RANDOM) % max_ms ))
    sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
    kill -KILL "$player" 2>/dev/null || true
    wait "$player" 2>/dev/null || true
    stored=$(cat "$data/prefs.json" 2>/dev/null || true)
    [ "$stored" = "$previous" ] || fresh=$((fresh + 1))
    if ! result=$(check); then
        echo "round $round: killed after ${delay_ms} ms: $result"
        tail -20 "$work/check-log.txt" 2>/dev/null || true
        failed=$((failed + 1))
        prepare
        records=$((records + 1))
        previous=$(cat "$data/prefs.json")
        continue
    fi
    echo "round $round: killed after ${delay_ms} ms: $result"
    # A fresh record when the rounds cannot go on with this one: an action done once per
    # record, or the stall's stamina spent (nothing more is served or saved).
    if [ "${once:-}" = once ] || { [ -z "$action" ] && python3 -c \
        'import json, sys; sys.exit(json.load(open(sys.argv[1]))["currentPower"] > 0)' \
        "$work/stored.json"; }; then
        prepare
        records=$((records + 1))
    fi
    previous=$(cat "$data/prefs.json")
done
echo "${action:-evening}: $rounds kills over $records records in $(( $(date +%s) - started )) s:" \
    "$failed failed; $fresh rounds had saved anew before the kill"
[ "$failed" -eq 0 ]
