#!/usr/bin/env bash
# Builds what changed and starts the game. Options are passed to nightgrill (see --help).
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
ng_install_missing
cmake --preset release >/dev/null
cmake --build --preset release --target nightgrill
exec ./build/release/app/nightgrill "$@"
