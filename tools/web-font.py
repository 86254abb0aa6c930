#!/usr/bin/python3
"""Cuts the Simplified-Chinese face of Noto Sans CJK down to the characters the game can show:
GB2312, ASCII and the common punctuation, and every character in the game's data and code.

    tools/web-font.py SOURCE_ROOT OUTPUT.otf [FONT_COLLECTION]
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

COLLECTION = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
FAMILY = "Noto Sans CJK SC"
SCANNED = ("assets", "engine", "game", "scenes", "app")
SUFFIXES = {".json", ".txt", ".csv", ".svg", ".cpp", ".h"}
RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x2000, 0x206F), (0x2190, 0x21FF), (0x3000, 0x303F),
          (0xFF00, 0xFFEF)]


def gb2312():
    chars = set()
    for high in range(0xA1, 0xF8):
        for low in range(0xA1, 0xFF):
            try:
                chars.add(bytes([high, low]).decode("gb2312"))
            except UnicodeDecodeError:
                pass
    return chars


def game_characters(root):
    chars = set()
    for folder in SCANNED:
        for path in (root / folder).rglob("*"):
            if path.suffix in SUFFIXES and path.is_file():
                text = path.read_text(encoding="utf-8", errors="ignore")
                chars.update(c for c in text if ord(c) > 0x7E)
    return chars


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
    codepoints = {ord(c) for c in gb2312() | game_characters(root)}
    for first, last in RANGES:
        codepoints.update(range(first, last + 1))
    options = subset.Options()
    options.font_number = face_index(collection)
    options.layout_features = ["*"]
    font = subset.load_font(collection, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codepoints)
    subsetter.subset(font)
    output.parent.mkdir(parents=True, exist_ok=True)
    temporary = output.with_suffix(".tmp")
    subset.save_font(font, str(temporary), options)
    temporary.replace(output)


if __name__ == "__main__":
    main()
