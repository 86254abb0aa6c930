#!/usr/bin/env bash
# Builds what changed and starts the game. Options are passed to nightgrill (see --help).
#   ./play.sh --web [--host ADDR] [--port N]   builds the browser version and serves it
#                                               (127.0.0.1 unless ADDR, e.g. 0.0.0.0 for a phone)
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
    shift
    host=127.0.0.1
    port=8080
    while [ $# -gt 0 ]; do
        case "$1" in
            --host) host="${2:?--host needs an address}"; shift 2 ;;
            --port) port="${2:?--port needs a number}"; shift 2 ;;
            *) echo "usage: ./play.sh --web [--host ADDR] [--port N]" >&2; exit 2 ;;
        esac
    done
    . tools/web-lib.sh
    ng_web_build
    if [ "$host" = 0.0.0.0 ]; then
        echo "On a phone on the same network, open one of:"
        for address in $(hostname -I); do echo "  http://$address:$port/"; done
    fi
    exec /usr/bin/python3 tools/web-serve.py build/web/page --host "$host" --port "$port"
fi
. tools/deps.sh
ng_install_missing
cmake --preset release >/dev/null
cmake --build --preset release --target nightgrill shipped_pictures
exec ./build/release/app/nightgrill "$@"
