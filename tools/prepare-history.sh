#!/usr/bin/env bash
# Puts the prepared evening record with 40 days of history behind it into a data folder, for
# the history panel at home (`nightgrill --data-dir DIR --scene Home`, then 经营记录).
#   tools/prepare-history.sh DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 DATA_DIR"; exit 2; }
here="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$1"
python3 - "$here/tests/e2e/StallEvening.json" "$1/prefs.json" <<'PY'
import datetime, json, sys
record = json.load(open(sys.argv[1], encoding="utf-8"))
days, money = [], 1500
first = datetime.date(2026, 5, 22) - datetime.timedelta(days=40)
for i in range(40):
    date = first + datetime.timedelta(days=i)
    served = 8 + i % 9 + i // 3
    sales = served * 42 + (i * 37) % 90
    bought = 260 + (i * 53) % 180
    if i % 11 == 4:
        sales //= 4  # a rainy evening: a loss
    other = -300 if i == 20 else (100 if i == 3 else 0)
    fixed, waste = 42, (i * 17) % 60
    money += sales - bought - fixed + other
    reviews = served // 2
    foods = [1, served * 2, sales * 2 // 10, 2, served, sales * 5 // 10, 3, served // 2, sales - sales * 7 // 10]
    days.append({"d": date.year * 10000 + date.month * 100 + date.day, "n": i + 1, "m": money,
                 "s": sales, "b": bought, "f": fixed, "o": other, "w": waste, "sv": served,
                 "p": served // 3 + i % 4, "np": i % 3, "r": reviews, "g": reviews - i % 4,
                 "fd": foods})
record["businessDay"] = 40
record["money"] = money
record["dayHistory"] = days
json.dump({"USER_DATA": json.dumps(record, ensure_ascii=False)}, open(sys.argv[2], "w", encoding="utf-8"))
PY
