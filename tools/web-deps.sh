#!/usr/bin/env bash
# The web build's tools and libraries. Installs Emscripten, Chromium and fonttools with apt-get,
# then builds SDL2, freetype, harfbuzz, SDL2_ttf, SDL2_image (with its own SVG loader) and zlib for
# wasm32 from Debian's source packages into a sysroot that is reused until the toolchain, a source version or
# this script changes. Prints the sysroot's path as its last line.
#   tools/web-deps.sh            NG_WEB_SYSROOT overrides the place, JOBS the parallelism
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
sysroot="${NG_WEB_SYSROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/nightgrill/web-sysroot}"
jobs="${JOBS:-$(nproc)}"
export NODE_PATH=/usr/share/nodejs # emcc's JS optimiser needs Debian's node-acorn

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        sudo "$@"
    else
        fail "needs root to run: $*"
    fi
}
fail() {
    echo "web-deps: $*" >&2
    exit 1
}
# A download that stalls fails within minutes instead of holding CI until its own limit.
apt_net=(-o Acquire::http::Timeout=30 -o Acquire::https::Timeout=30 -o Acquire::Retries=3)
within() { # seconds: the prefix that ends a command after that long
    echo timeout --kill-after=10 "$1"
}

# `apt-get source` needs deb-src entries for the suites apt already installs from.
src_list=/etc/apt/sources.list.d/nightgrill-web-src.sources
need_update=0
if ! grep -rqsE '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' /etc/apt/sources.list \
    /etc/apt/sources.list.d/; then
    uri="$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null ||
        true)"
    suites="$(awk '/^Suites:/ {$1=""; print; exit}' /etc/apt/sources.list.d/debian.sources \
        2>/dev/null || true)"
    echo "web-deps: adding deb-src entries in $src_list" >&2
    as_root tee "$src_list" >/dev/null <<EOF
Types: deb-src
URIs: ${uri:-http://deb.debian.org/debian}
Suites: ${suites:-bookworm bookworm-updates}
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    need_update=1
fi
packages="emscripten ninja-build cmake pkg-config dpkg-dev fonttools python3-pil python3-numpy
fonts-noto-cjk chromium"
missing=()
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    need_update=1
fi
if [ "$need_update" -eq 1 ]; then
    as_root $(within 600) apt-get "${apt_net[@]}" update -qq ||
        fail "apt-get update failed or took over 10 minutes: is the Debian mirror reachable?"
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "web-deps: installing ${missing[*]}" >&2
    as_root env DEBIAN_FRONTEND=noninteractive $(within 1800) apt-get "${apt_net[@]}" \
        install -y -qq "${missing[@]}" >&2 || fail "installing ${missing[*]} failed or took over 30 minutes"
fi

sources="libsdl2 freetype harfbuzz libsdl2-ttf libsdl2-image zlib"
dscs="$(apt-get source --print-uris -qq $sources | awk '/\.dsc/ {print $2}')" || true
[ "$(wc -w <<<"$dscs")" -eq "$(wc -w <<<"$sources")" ] ||
    fail "apt-get knows no source package for some of $sources: deb-src entries missing," \
        "or apt-get update not run since they were added"
# The sysroot's key: the toolchain, the exact source packages and this recipe.
key="$(
    {
        emcc --version | head -1
        echo "$dscs"
        sha256sum "$0" | cut -d' ' -f1
    } | sha256sum | cut -d' ' -f1
)"
if [ "$(cat "$sysroot/.key" 2>/dev/null)" = "$key" ]; then
    echo "$sysroot"
    exit 0
fi

work="$(mktemp -d)"
trap '[ $? -eq 0 ] && rm -rf "$work"' EXIT
rm -rf "$sysroot"
mkdir -p "$sysroot"
echo "web-deps: downloading the sources of $sources" >&2
if ! (cd "$work" && $(within 900) apt-get "${apt_net[@]}" source -qq $sources >source.log 2>&1); then
    tail -20 "$work/source.log" >&2
    fail "downloading the source packages failed or took over 15 minutes"
fi
src() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

# Static, no threads (the game needs none, and threads need cross-origin isolation).
build() { # name source-dir cmake-arguments...
    local name=$1 dir=$2
    shift 2
    local log="$work/$name.log"
    echo "building $name" >&2
    if ! {
        emcmake cmake -S "$dir" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$sysroot" -DCMAKE_FIND_ROOT_PATH="$sysroot" \
            -DBUILD_SHARED_LIBS=OFF "$@" &&
            cmake --build "$work/build-$name" -j"$jobs" &&
            cmake --install "$work/build-$name"
    } >"$log" 2>&1; then
        tail -40 "$log" >&2
        echo "web-deps: building $name failed" >&2
        return 1
    fi
}
sdl_then_image() {
    build sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
    build image "$(src libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_DEPS_SHARED=OFF
}
# SDL2's configure checks take most of the time; the font libraries build beside them.
sdl_then_image &
sdl_pid=$!
# The save codes' compression, zlib's own configure knowing Emscripten. Freetype's gzip reader
# uses it too: with its own copy of zlib, the game would link the same symbols twice.
echo "building zlib" >&2
if ! (cd "$(src zlib)" && emconfigure ./configure --static --prefix="$sysroot" &&
    emmake make -j"$jobs" install) >"$work/zlib.log" 2>&1; then
    tail -40 "$work/zlib.log" >&2
    fail "building zlib failed"
fi
build freetype "$(src freetype)" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# SDL2_ttf lays text out differently without harfbuzz (wider spaces in bold text): with it, text
# takes the same room as in the native build, which has it.
build harfbuzz "$(src harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF \
    -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
wait "$sdl_pid"
build ttf "$(src libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF

# SDL2_ttf and SDL2_image install no pkg-config files for this target; the game finds them so.
pc() { # name version requires
    printf '%s\n' "prefix=$sysroot" "Name: $1" "Description: $1 built for the web" \
        "Version: $2" "Requires: $3" "Libs: -L\${prefix}/lib -l$1" \
        "Cflags: -I\${prefix}/include/SDL2" >"$sysroot/lib/pkgconfig/$1.pc"
}
version() { basename "$(src "$1")" | sed 's/.*-\([0-9][0-9.]*\).*/\1/'; }
pc SDL2_ttf "$(version libsdl2-ttf)" "sdl2 freetype2 harfbuzz"
pc SDL2_image "$(version libsdl2-image)" "sdl2"

echo "$key" >"$sysroot/.key"
echo "$sysroot"
