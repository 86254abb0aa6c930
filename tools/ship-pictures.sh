#!/usr/bin/env bash
# Rasterises the pictures of the first frames a start can open on (a new player's menu, and the
# home, market and stall of the prepared evening record) at the common window sizes, with the
# game itself, into the folder the game takes shipped rasters from, with the list of what each
# first frame drew (first-frame-SCENE-SIZE.json), made ahead on the first start. Run by the build.
#   tools/ship-pictures.sh NIGHTGRILL OUT_DIR
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 NIGHTGRILL OUT_DIR"; exit 2; }
game="$1"
out="$2"
here="$(cd "$(dirname "$0")/.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game reads this folder too: emptied first, so every picture is rasterised afresh.
rm -rf "$out"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p "$work/lists"
first_frame() {  # DATA_DIR SIZE SCENE [OPTIONS...]
    local data="$1" size="$2" scene="$3"
    shift 3
    echo "frames 1" |
        "$game" --windowed --size "$size" --data-dir "$data" --scene "$scene" "$@" --script - \
            >/dev/null 2>&1 || { echo "$game failed at $size in $scene" >&2; exit 1; }
    # Taken away, so the next start of the same folder lists its own first frame.
    mv "$data/cache/first-frame.json" "$work/lists/first-frame-$scene-$size.json"
}
for size in 1920x1080 1280x720; do
    first_frame "$work/new-$size" "$size" StartGame
    "$here/tools/prepare-evening.sh" "$work/evening-$size"
    for scene in Home Market WorkPlace; do
        first_frame "$work/evening-$size" "$size" "$scene" --now "2026-05-22 18:00:00"
    done
done
mkdir -p "$out"
find "$work" -path '*/cache/pictures/*.px' -exec cp {} "$out/" \;
cp "$work"/lists/*.json "$out/"
