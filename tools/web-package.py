#!/usr/bin/python3
"""Lays out the page to serve: every file a version of the game needs under v/VERSION/ (named by
a hash of their contents, so a browser may keep them for good), and beside them the three files
looked up by their own names on every start: index.html, the service worker sw.js and the app's
manifest. Each file gets a gzip and a brotli twin for the server to send as they are.

    tools/web-package.py SOURCE_ROOT PROGRAM_DIR OUTPUT_DIR [--stamp TEXT]

PROGRAM_DIR holds nightgrill.{js,wasm,data}; a stamp gives the same files another version (the
browser test's next release).
"""
import argparse
import gzip
import hashlib
import json
import pathlib
import shutil
import subprocess
import tempfile

import brotli

PROGRAM = ("nightgrill.js", "nightgrill.wasm", "nightgrill.data")
SHELL = ("glue.js", "transfer.js", "loading.js", "app.js", "style.css", "rotate.svg")
# The loading screen's picture: the menu's own night market and sign.
TITLE_ART = ("menu/background.svg", "menu/sign.svg")
ICON_SIZES = (192, 512)
COMPRESSED = {".html", ".js", ".css", ".svg", ".wasm", ".data", ".json", ".webmanifest"}


def digest(paths, stamp):
    hashed = hashlib.sha256(stamp.encode())
    for path in paths:
        hashed.update(path.name.encode())
        hashed.update(path.read_bytes())
    return hashed.hexdigest()[:12]


def render_icons(template, art, folder):
    """The home-screen icons, drawn from the game's art by the browser the web build installs."""
    page = folder / "icon.html"
    page.write_text(template.read_text(encoding="utf-8").replace("@ART@", art.as_uri()),
                    encoding="utf-8")
    icons = []
    for size in ICON_SIZES:
        icon = folder / f"icon-{size}.png"
        with tempfile.TemporaryDirectory() as profile:
            subprocess.run(["chromium", "--headless=new", "--no-sandbox", "--disable-gpu",
                            "--hide-scrollbars", f"--user-data-dir={profile}",
                            f"--window-size={size},{size}", f"--screenshot={icon}",
                            page.as_uri()],
                           check=True, capture_output=True, timeout=120)
        icons.append(icon)
    page.unlink()
    return icons


def compress(path):
    data = path.read_bytes()
    path.with_name(path.name + ".gz").write_bytes(gzip.compress(data, 9, mtime=0))
    path.with_name(path.name + ".br").write_bytes(brotli.compress(data, quality=11))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", type=pathlib.Path)
    parser.add_argument("program", type=pathlib.Path)
    parser.add_argument("output", type=pathlib.Path)
    parser.add_argument("--stamp", default="")
    args = parser.parse_args()
    web, art = args.source / "web", args.source / "assets" / "art"

    shipped = [args.program / name for name in PROGRAM] + [web / name for name in SHELL]
    shipped += [art / name for name in TITLE_ART]
    pages = sorted((args.source / "assets" / "pages").iterdir())
    templates = [web / name for name in ("index.html", "sw.js", "manifest.webmanifest",
                                         "icon.html")]
    version = digest(shipped + pages + templates, args.stamp)

    staging = args.output.with_name(args.output.name + ".new")
    shutil.rmtree(staging, ignore_errors=True)
    folder = staging / "v" / version
    folder.mkdir(parents=True)
    for path in shipped:
        shutil.copyfile(path, folder / path.name)
    icons = render_icons(web / "icon.html", art / "food" / "pork_belly_cooked.svg", folder)
    (staging / "pages").mkdir()
    for page in pages:
        shutil.copyfile(page, staging / "pages" / page.name)

    sizes = {name: (args.program / name).stat().st_size for name in PROGRAM}
    cached = [f"v/{version}/{path.name}" for path in shipped + icons]
    cached += [f"pages/{page.name}" for page in pages] + ["manifest.webmanifest", "./"]
    filled = {"@VERSION@": version, "@SIZES@": json.dumps(sizes), "@FILES@": json.dumps(cached)}
    for name in ("index.html", "sw.js", "manifest.webmanifest"):
        text = (web / name).read_text(encoding="utf-8")
        for key, value in filled.items():
            text = text.replace(key, value)
        (staging / name).write_text(text, encoding="utf-8")

    for path in staging.rglob("*"):
        if path.suffix in COMPRESSED:
            compress(path)
    # The benchmarks' pages live beside the game's and are built apart.
    if (args.output / "bench").is_dir():
        shutil.move(args.output / "bench", staging / "bench")
    shutil.rmtree(args.output, ignore_errors=True)
    staging.rename(args.output)
    print(version)


if __name__ == "__main__":
    main()
