#!/usr/bin/env bash
# Rasterises the pictures of the first frames a start can open on (a new player's menu, and the
# menu, home, market and stall of the prepared evening record) at the common window sizes, with
# the game itself, into the folder the game takes shipped rasters from. Run by the build.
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
first_frame() {  # DATA_DIR SIZE [OPTIONS...]
    local data="$1" size="$2"
    shift 2
    echo "frames 1" | "$game" --windowed --size "$size" --data-dir "$data" "$@" --script - \
        >/dev/null 2>&1 || { echo "$game failed at $size $*" >&2; exit 1; }
}
for size in 1920x1080 1280x720; do
    first_frame "$work/new-$size" "$size"
    "$here/tools/prepare-evening.sh" "$work/evening-$size"
    for scene in StartGame Home Market WorkPlace; do
        first_frame "$work/evening-$size" "$size" --scene "$scene" --now "2026-05-22 18:00:00"
    done
done
mkdir -p "$out"
find "$work" -path '*/cache/pictures/*.px' -exec cp {} "$out/" \;
