#!/usr/bin/python3
"""Compares the browser's frame with the native one of the same state: the same layout over the
whole frame, and optionally one region, a block of text, held tightly enough that one lost stroke
fails it.
Renderers place edges and smooth differently by a pixel, so a pixel differs only when nothing
within one pixel of it in the other frame is close.

    tools/web-compare.py NATIVE.png WEB.png [X,Y,W,H | ''] DIFF.png
"""
import sys

import numpy
from PIL import Image

# A pixel "differs" when a channel is this far apart: over the frame, what a player would see
# as a different layout; in the text region, a faint grey stroke too. Seen in a stall bubble's
# three lines: 1 pixel when right; 13 with only the top stroke of 来 wiped (it reads 米), 129
# when every run lost pixel rows; 26 to 96 when runs sat between pixel rows, smeared.
FRAME_STRONG, FRAME_SHARE = 96, 0.01
TEXT_STRONG, TEXT_PIXELS = 64, 6


def load(path):
    return numpy.asarray(Image.open(path).convert("RGB"), dtype=numpy.int16)


def far_from(a, b, strong):
    """Where no pixel of b within one pixel is close to a's pixel."""
    height, width, _ = a.shape
    padded = numpy.pad(b, ((1, 1), (1, 1), (0, 0)), mode="edge")
    nearest = numpy.full((height, width), 255, dtype=numpy.int16)
    for dy in (0, 1, 2):
        for dx in (0, 1, 2):
            shifted = padded[dy:dy + height, dx:dx + width]
            nearest = numpy.minimum(nearest, numpy.abs(a - shifted).max(axis=2))
    return nearest > strong


def differing(a, b, strong):
    return far_from(a, b, strong) | far_from(b, a, strong)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    native, web = load(sys.argv[1]), load(sys.argv[2])
    if native.shape != web.shape:
        sys.exit(f"FAILED: the frames differ in size: native {native.shape}, web {web.shape}")
    frame = differing(native, web, FRAME_STRONG)
    marked = numpy.asarray(Image.open(sys.argv[2]).convert("RGB")).copy()
    marked[frame] = (255, 0, 255)
    Image.fromarray(marked).save(sys.argv[4])
    print(f"whole frame: {100 * frame.mean():.2f}% of pixels differ (at most {100 * FRAME_SHARE}%)")
    ok = frame.mean() <= FRAME_SHARE
    if sys.argv[3]:
        x, y, w, h = (int(v) for v in sys.argv[3].split(","))
        text = int(differing(native[y:y + h, x:x + w], web[y:y + h, x:x + w], TEXT_STRONG).sum())
        print(f"text {sys.argv[3]}: {text} pixels differ (at most {TEXT_PIXELS})")
        ok = ok and text <= TEXT_PIXELS
    print("ok: the page shows the native frame" if ok else f"FAILED: see {sys.argv[4]}")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
