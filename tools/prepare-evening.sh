#!/usr/bin/env bash
# Puts the prepared evening record (tests/e2e/StallEvening.json: dishes, coal and seasoning in
# stock) into a data folder, so `nightgrill --data-dir DIR --scene WorkPlace` plays an evening.
#   tools/prepare-evening.sh DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 DATA_DIR"; exit 2; }
here="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$1"
python3 - "$here/tests/e2e/StallEvening.json" "$1/prefs.json" <<'PY'
import json, sys
record = open(sys.argv[1], encoding="utf-8").read()
json.dump({"USER_DATA": record}, open(sys.argv[2], "w", encoding="utf-8"))
PY
