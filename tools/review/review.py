#!/usr/bin/env python3
"""Contact sheets for a person to look over the generated pictures.

Owns nothing shipped: reads the built asset tree and writes one PNG per
sheet through an SVG of embedded images (rsvg-convert rasterises it). Each
tile shows the picture on a checked ground (so transparency shows) and its label.

  review.py pictures OUT.png ASSETS SOURCES.tsv   word pictures with their words
  review.py ui       OUT.png ASSETS               every UI picture (ipad class)
  review.py sheets   OUT.png ASSETS               every sprite-sheet frame
  review.py letters  OUT.png ASSETS               every letter-tile frame (capitals, lower case, cursive)
"""
import base64
import os
import plistlib
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui"))
import svgkit  # noqa: E402

TILE = 150
LABEL = 26
COLUMNS = 12
ROWS = 8  # per page, so a page stays legible at screen size
CLASS = "ipad"


def _data_uri(file_name):
    with open(file_name, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")


def _png_size(file_name):
    with open(file_name, "rb") as f:
        head = f.read(24)
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def _tile(x, y, uri, size, crop, label):
    """One tile: the image (or a crop of it) fitted into the square, then a label."""
    w, h = crop[2:] if crop else size
    fit = min(1.0, (TILE - 16) / float(max(w, h)))
    dw, dh = w * fit, h * fit
    ix, iy = x + (TILE - dw) / 2.0, y + (TILE - dh) / 2.0
    view = "%g %g %g %g" % (crop if crop else (0, 0, w, h))
    return ('<rect x="%g" y="%g" width="%d" height="%d" fill="url(#check)"/>'
            '<svg x="%g" y="%g" width="%g" height="%g" viewBox="%s" '
            'preserveAspectRatio="none"><image href="%s" width="%d" height="%d"/></svg>%s'
            % (x, y, TILE, TILE, ix, iy, dw, dh, view, uri, size[0], size[1],
               svgkit.text(x + TILE / 2.0, y + TILE + LABEL * 0.45, 13, label[:24],
                           weight="normal")))


def render(tiles, out_png):
    """Writes sheets of (png path, crop box or None, label) tiles: OUT.png, then
    OUT-2.png, ... when they need more than one page."""
    per_page = COLUMNS * ROWS
    for start in range(0, max(1, len(tiles)), per_page):
        page = start // per_page + 1
        name = out_png if page == 1 else "%s-%d.png" % (out_png[:-4], page)
        _render_page(tiles[start:start + per_page], name)


def _render_page(tiles, out_png):
    rows = (len(tiles) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * TILE, max(1, rows) * (TILE + LABEL)
    defs = ('<pattern id="check" width="20" height="20" patternUnits="userSpaceOnUse">'
            '<rect width="20" height="20" fill="#EEF1F4"/><rect width="10" height="10" '
            'fill="#DDE2E8"/><rect x="10" y="10" width="10" height="10" fill="#DDE2E8"/>'
            '</pattern>')
    uris = {}
    body = ['<rect width="%d" height="%d" fill="white"/>' % (width, height)]
    for i, (png, crop, label) in enumerate(tiles):
        if png not in uris:
            uris[png] = (_data_uri(png), _png_size(png))
        uri, size = uris[png]
        body.append(_tile((i % COLUMNS) * TILE, (i // COLUMNS) * (TILE + LABEL), uri, size,
                          crop, label))
    svg_path = out_png[:-4] + ".svg"
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(svgkit.document(width, height, "".join(body), defs))
    subprocess.run(["rsvg-convert", "-o", out_png, svg_path], check=True)
    os.remove(svg_path)


def picture_tiles(assets, sources):
    tiles = []
    with open(sources, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 3 or line.startswith("#"):
                continue
            png = os.path.join(assets, "picture", CLASS, fields[0])
            if os.path.exists(png):
                tiles.append((png, None, fields[2]))
            else:
                sys.stderr.write("review: missing picture %s\n" % png)
    return tiles


def ui_tiles(assets):
    tiles = []
    # each language's own pictures come last, labelled with the language
    languages = sorted(f[:-4] for f in os.listdir(assets) if f.endswith("-res")) if os.path.isdir(assets) else []
    folders = [("ui/" + CLASS, ""), ("qores/%s/qoui" % CLASS, ""), ("qores/%s/ui" % CLASS, "")]
    folders += [("%s-res/%s" % (lang, CLASS), lang + ": ") for lang in languages]
    for folder, label in folders:
        full = os.path.join(assets, folder)
        if not os.path.isdir(full):
            continue
        sheets = {f[:-6] + ".png" for f in os.listdir(full) if f.endswith(".plist")}
        for name in sorted(os.listdir(full)):
            if name.endswith(".png") and name not in sheets:
                tiles.append((os.path.join(full, name), None, label + name[:-4]))
    return tiles


_RECT = re.compile(r"\{\{(-?\d+),(-?\d+)\},\{(\d+),(\d+)\}\}")


def sheet_tiles(assets, area="ui"):
    tiles = []
    folder = os.path.join(assets, area, CLASS)
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".plist"):
            continue
        with open(os.path.join(folder, name), "rb") as f:
            sheet = plistlib.load(f)
        page = os.path.join(folder, sheet["metadata"]["textureFileName"])
        for frame in sorted(sheet["frames"]):
            x, y, w, h = map(int, _RECT.match(sheet["frames"][frame]["frame"]).groups())
            tiles.append((page, (x, y, w, h), frame[:-4]))
    return tiles


def main(argv):
    if len(argv) == 5 and argv[1] == "pictures":
        render(picture_tiles(argv[3], argv[4]), argv[2])
    elif len(argv) == 4 and argv[1] == "ui":
        render(ui_tiles(argv[3]), argv[2])
    elif len(argv) == 4 and argv[1] == "sheets":
        render(sheet_tiles(argv[3]), argv[2])
    elif len(argv) == 4 and argv[1] == "letters":
        render(sheet_tiles(argv[3], "letters"), argv[2])
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
