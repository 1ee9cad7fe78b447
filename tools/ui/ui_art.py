#!/usr/bin/env python3
"""UI art generator: turns the picture table into one SVG per picture.
A language's table (pictures-<code>.json) redraws the pictures that show
words, in that language's folder.

Owns the table format and where each picture lands in the asset tree; the
look of each kind lives in shapes.py. Never touches pixels: rsvg-convert
rasterises what this writes. An unchanged picture keeps its SVG untouched.

  ui_art.py split  TABLE OUTDIR       -> OUTDIR/<id>.json per picture (only if
                                        changed) and one line per picture:
                                        <id>|<out>|<w>|<h>[|<out>|<w>|<h>...]
  ui_art.py render PIECE EMOJI SVG    -> the SVG of one split-off picture
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import shapes  # noqa: E402
import svgkit  # noqa: E402

# Where a table "dir" puts its pictures; {r} is the resolution class.
FOLDERS = {
    "ui": "ui/{r}/",
    "qoui": "qores/{r}/qoui/",
    "table": "qores/{r}/ui/",
    "icon": "icon/",
    "particle": "particle/",
}


# Where a language table's pictures land: the language's own class folder
# "{lang}-res/{r}", searched before the shared ones, under the same names the
# game asks for ("qoui/..." and "ui/..." keep their sub-folder).
LANGUAGE_FOLDERS = {
    "ui": "{lang}-res/{r}/",
    "qoui": "{lang}-res/{r}/qoui/",
    "table": "{lang}-res/{r}/ui/",
}


def load(table_path):
    """Table entries with their defaults filled in; raises on a bad entry.

    A language table ("language" and "base") lists only what differs from the
    base table's picture of the same name; each of its entries is that picture
    with the changes, tagged with the language."""
    with open(table_path, encoding="utf-8") as f:
        table = json.load(f)
    entries = table["pictures"]
    if "language" in table:
        entries = _language_entries(table, os.path.dirname(table_path))
    seen = set()
    for e in entries:
        for key in ("name", "dir", "kind", "size"):
            if key not in e:
                raise ValueError("picture %r lacks %r" % (e.get("name"), key))
        if e["dir"] not in FOLDERS or e["kind"] not in shapes.KINDS:
            raise ValueError("picture %s: unknown dir or kind" % e["name"])
        if (e["dir"], e["name"]) in seen:
            raise ValueError("picture %s listed twice" % e["name"])
        seen.add((e["dir"], e["name"]))
    return entries


def _language_entries(table, folder):
    base = {e["name"]: e for e in load(os.path.join(folder, table["base"]))}
    entries = []
    for change in table["pictures"]:
        if change.get("name") not in base:
            raise ValueError("picture %r of language %s is not in %s"
                             % (change.get("name"), table["language"], table["base"]))
        if base[change["name"]]["dir"] not in LANGUAGE_FOLDERS:
            raise ValueError("picture %s: its folder has no per-language form" % change["name"])
        entries.append(dict(base[change["name"]], language=table["language"], **change))
    return entries


def ident(entry):
    """File-safe identity of a picture, unique across folders and languages."""
    lang = entry["language"] + "-" if "language" in entry else ""
    return lang + entry["dir"] + "-" + entry["name"][:-4]


def rasters(entry):
    """(relative output path, pixel width, pixel height) of every raster."""
    w, h = entry["size"]
    folder = FOLDERS[entry["dir"]]
    if "language" in entry:
        folder = LANGUAGE_FOLDERS[entry["dir"]].replace("{lang}", entry["language"])
    if "pixels" in entry:  # fixed pixel sizes, outside the resolution classes
        sizes = entry["pixels"]
        if len(sizes) == 1:
            return [(folder + entry["name"], sizes[0], sizes[0])]
        stem = entry["name"][:-4]
        return [(folder + "%s-%d.png" % (stem, p), p, p) for p in sizes]
    return [(folder.format(r=r) + entry["name"], svgkit.pixels(w, s), svgkit.pixels(h, s))
            for r, s in svgkit.CLASSES]


def main(argv):
    if len(argv) == 4 and argv[1] == "split":
        for e in load(argv[2]):
            # one file per picture keeps an edit of one line from remaking them all
            svgkit.write_if_changed(os.path.join(argv[3], ident(e) + ".json"),
                                    json.dumps(e, sort_keys=True, indent=1) + "\n")
            print("|".join([ident(e)] + ["%s|%d|%d" % r for r in rasters(e)]))
        return 0
    if len(argv) == 5 and argv[1] == "render":
        with open(argv[2], encoding="utf-8") as f:
            entry = json.load(f)
        svgkit.write_if_changed(argv[4], shapes.draw(entry, svgkit.EmojiSource(argv[3])))
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
