#!/usr/bin/env bash
# Builds what changed (sanitized debug build) and runs every test, format check included.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
ng_install_missing
cmake --preset debug >/dev/null
cmake --build --preset debug
# The preset leaves the long soak out; choosing labels (./test.sh -L soak) chooses among all.
lift=()
for arg in "$@"; do
  case "$arg" in -L | -L* | --label-regex*) lift=(-LE '^$') ;; esac
done
ctest --preset debug "${lift[@]}" "$@"
