#!/usr/bin/python3
"""Cuts the Simplified-Chinese face of Noto Sans CJK down to the characters the game can show:
every character in the game's data and code, and printable ASCII for what a player types. Any
other character is drawn as an empty box, the face's missing-glyph shape.

    tools/web-font.py SOURCE_ROOT OUTPUT.otf [FONT_COLLECTION]
"""
import pathlib
import sys

from fontTools import subset
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.ttLib import TTCollection

COLLECTION = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
FAMILY = "Noto Sans CJK SC"
SCANNED = ("assets", "engine", "game", "scenes", "app")
SUFFIXES = {".json", ".txt", ".csv", ".svg", ".cpp", ".h"}
PRINTABLE_ASCII = range(0x20, 0x7F)
# The missing glyph's box, in the face's units of a 1000-unit em: a frame 60 units thick.
BOX = (120, -40, 880, 800)
BOX_STROKE = 60


def game_characters(root):
    chars = set()
    for folder in SCANNED:
        for path in (root / folder).rglob("*"):
            if path.suffix in SUFFIXES and path.is_file():
                text = path.read_text(encoding="utf-8", errors="ignore")
                chars.update(c for c in text if ord(c) > 0x7E)
    return chars


def draw_rectangle(pen, left, bottom, right, top, clockwise):
    corners = [(left, bottom), (right, bottom), (right, top), (left, top)]
    if clockwise:
        corners.reverse()
    pen.moveTo(corners[0])
    for corner in corners[1:]:
        pen.lineTo(corner)
    pen.closePath()


def draw_missing_glyph_as_box(font):
    """This face's missing glyph has no outline: a character the cut lacks would be blank."""
    charstrings = font["CFF "].cff.topDictIndex[0].CharStrings
    missing = charstrings[".notdef"]
    width = font["hmtx"][".notdef"][0]
    pen = T2CharStringPen(width, font.getGlyphSet())
    left, bottom, right, top = BOX
    draw_rectangle(pen, left, bottom, right, top, clockwise=False)
    draw_rectangle(pen, left + BOX_STROKE, bottom + BOX_STROKE, right - BOX_STROKE,
                   top - BOX_STROKE, clockwise=True)
    charstrings[".notdef"] = pen.getCharString(private=missing.private,
                                               globalSubrs=missing.globalSubrs)


def face_index(collection):
    for index, font in enumerate(TTCollection(collection).fonts):
        if font["name"].getDebugName(1) == FAMILY:
            return index
    sys.exit(f"{collection} has no face named {FAMILY}")


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    root, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    collection = sys.argv[3] if len(sys.argv) == 4 else COLLECTION
    codepoints = {ord(c) for c in game_characters(root)} | set(PRINTABLE_ASCII)
    options = subset.Options()
    options.font_number = face_index(collection)
    options.layout_features = ["*"]
    font = subset.load_font(collection, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codepoints)
    subsetter.subset(font)
    draw_missing_glyph_as_box(font)
    output.parent.mkdir(parents=True, exist_ok=True)
    temporary = output.with_suffix(".tmp")
    subset.save_font(font, str(temporary), options)
    temporary.replace(output)


if __name__ == "__main__":
    main()
