#!/usr/bin/env python3
"""Packs a built asset tree for the browser page, so that a page load fetches
only what its device needs.

Inputs: the asset tree of a native build (build/assets), the fonts the page
needs. Outputs, in OUT/assets/: one package per group ("common", and one per
resolution class "sd", "ipad", "ipadhd"), each a .data blob of its files laid
end to end, and index.json naming every file's group, offset and size. Sounds
and the words' pictures (picture/<class>/) are not packed: index.json lists
them as "fetched" (sounds) and "onRead" (pictures, with their class and size),
and the page fetches each from OUT/assets/<path> when it is first played or
read: a crossword needs a handful of the hundreds of pictures. Fonts are cut to the
characters the game can show (fontTools, python3-fonttools, so run it with
Debian's python3) when available.

Run: /usr/bin/python3 package_assets.py ASSET_TREE OUT_DIR
"""
import json
import os
import shutil
import subprocess
import sys

CLASSES = ("sd", "ipad", "ipadhd")
SOUNDS = (".3gp", ".wav", ".ogg", ".mp3", ".m4a")
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FONTS = ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf")
# Latin, its supplements and extensions, punctuation, arrows and the symbols the screens use.
FONT_RANGES = "U+0020-024F,U+0250-02FF,U+0300-036F,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-218F,U+2190-21FF,U+2200-22FF,U+25A0-25FF,U+2600-26FF,U+2700-27BF"


def group_of(rel):
    parts = rel.split("/")
    for part in parts[:-1]:
        if part in CLASSES:
            return part
    return "common"


def text_characters(tree):
    """Every character in the tree's text files: names, words, pages, settings."""
    chars = set()
    for root, _, files in os.walk(tree):
        for name in files:
            if name.endswith((".json", ".xml", ".plist", ".html", ".txt", ".css")):
                with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as f:
                    chars.update(f.read())
    return "".join(sorted(c for c in chars if c.isprintable()))


def cut_fonts(tree, work):
    """(page path, file) of the fonts, subset when fontTools is there."""
    try:
        import fontTools.subset  # noqa: F401
        tool = [sys.executable, "-m", "fontTools.subset"]
    except ImportError:
        tool = None
        print("fontTools not found: fonts go whole")
    os.makedirs(work, exist_ok=True)
    text_file = os.path.join(work, "characters.txt")
    with open(text_file, "w", encoding="utf-8") as f:
        f.write(text_characters(tree))
    out = []
    for font in FONTS:
        source = os.path.join(FONT_DIR, font)
        if not os.path.exists(source):
            continue
        target = os.path.join(work, font)
        if tool:
            subprocess.run(tool + [source, "--output-file=" + target, "--unicodes=" + FONT_RANGES,
                            "--text-file=" + text_file, "--layout-features=*", "--no-hinting"], check=True)
        else:
            shutil.copyfile(source, target)
        out.append((FONT_DIR + "/" + font, target))
    return out


def main():
    tree, out = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    dest = os.path.join(out, "assets")
    shutil.rmtree(dest, ignore_errors=True)
    os.makedirs(dest)
    groups = {g: [] for g in ("common",) + CLASSES}
    fetched = []
    on_read = []
    for root, _, files in os.walk(tree):
        for name in sorted(files):
            full = os.path.join(root, name)
            rel = os.path.relpath(full, tree).replace(os.sep, "/")
            parts = rel.split("/")
            picture = parts[0] == "picture" and len(parts) > 2 and parts[1] in CLASSES
            if name.endswith(SOUNDS) or picture:
                os.makedirs(os.path.dirname(os.path.join(dest, rel)), exist_ok=True)
                shutil.copyfile(full, os.path.join(dest, rel))
                if picture:
                    on_read.append([rel, parts[1], os.path.getsize(full)])
                else:
                    fetched.append(rel)
            else:
                groups[group_of(rel)].append(("/assets/" + rel, full))
    groups["common"].extend(cut_fonts(tree, out + "-fonts"))
    index = {"packages": {}, "fetched": sorted(fetched), "onRead": sorted(on_read)}
    for group, entries in groups.items():
        files, offset = [], 0
        with open(os.path.join(dest, group + ".data"), "wb") as blob:
            for path, source in sorted(entries):
                with open(source, "rb") as f:
                    data = f.read()
                blob.write(data)
                files.append([path, offset, len(data)])
                offset += len(data)
        index["packages"][group] = {"size": offset, "files": files}
    with open(os.path.join(dest, "index.json"), "w") as f:
        json.dump(index, f, separators=(",", ":"))
    for group, p in index["packages"].items():
        print("%-8s %5d files %9d bytes" % (group, len(p["files"]), p["size"]))
    print("fetched  %5d sounds, %d pictures when read" % (len(fetched), len(on_read)))


if __name__ == "__main__":
    main()
