# Sourced by play.sh, tools/web-test.sh and bench/web/run.sh (from the repository's root).

# Builds the browser version into build/web/page, the web libraries first (tools/web-deps.sh).
ng_web_build() {
    local sysroot
    sysroot="$(tools/web-deps.sh | tail -1)"
    export NODE_PATH=/usr/share/nodejs # emcc's JS optimiser needs Debian's node-acorn
    # The libraries found in another sysroot stay cached with its paths: forget them.
    local fresh=()
    grep -qsxF "NG_WEB_SYSROOT:PATH=$sysroot" build/web/CMakeCache.txt || fresh=(--fresh)
    cmake --preset web "${fresh[@]}" -DNG_WEB_SYSROOT="$sysroot" >/dev/null
    cmake --build --preset web
}

# Serves FOLDER on a free port of 127.0.0.1 in the background, its log in LOG; sets web_server
# (the server's process id) and web_address (http://127.0.0.1:PORT/).
ng_web_serve() {
    /usr/bin/python3 tools/web-serve.py "$1" --port 0 >"$2" 2>&1 &
    web_server=$!
    for _ in $(seq 100); do
        grep -q "^serving" "$2" 2>/dev/null && break
        sleep 0.1
    done
    web_address="$(sed -n 's|^serving .* on \(http://[^ ]*\)$|\1|p' "$2")"
    [ -n "$web_address" ] || { cat "$2" >&2; return 1; }
}

# A scratch folder, $web_work, removed when the script ends, with the server if one was started.
ng_web_scratch() {
    web_work="$(mktemp -d)"
    web_server=""
    trap '[ -n "$web_server" ] && kill "$web_server" 2>/dev/null; rm -rf "$web_work"' EXIT
}
