#!/usr/bin/env python3
"""UI art generator: turns the picture table into one SVG per picture.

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


def load(table_path):
    """Table entries with their defaults filled in; raises on a bad entry."""
    with open(table_path, encoding="utf-8") as f:
        entries = json.load(f)["pictures"]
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


def ident(entry):
    """File-safe identity of a picture, unique across folders."""
    return entry["dir"] + "-" + entry["name"][:-4]


def rasters(entry):
    """(relative output path, pixel width, pixel height) of every raster."""
    w, h = entry["size"]
    folder = FOLDERS[entry["dir"]]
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
