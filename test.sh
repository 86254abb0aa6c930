#!/usr/bin/env bash
# Builds what changed (sanitized debug build) and runs every test, format check included.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
ng_install_missing
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug "$@"
