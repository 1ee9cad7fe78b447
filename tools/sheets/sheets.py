#!/usr/bin/env python3
"""Sprite sheets: draws the frames of an animation on one page and writes the
sheet property list of each resolution class.

Owns the frame drawings (wait spinner, letter sparkle) and the page layout;
depends only on svgkit. Frames sit on a grid whose pitch is a multiple of 32
design units, so every frame rectangle is whole pixels in every class and one
page SVG serves all three.

  sheets.py NAME PAGE_SVG PLIST_SD PLIST_IPAD PLIST_IPADHD
"""
import math
import os
import plistlib
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui"))
import svgkit as k  # noqa: E402

RING = ("pink", "orange", "yellow", "green", "blue", "violet")


def spinner(i, n, size):
    """Ring of dots; the big dot walks one step per frame, a tail fading behind it."""
    c = size / 2.0
    body = ""
    for j in range(n):
        age = (i - j) % n  # 0 is the leading dot
        a = math.radians(-90 + 360.0 * j / n)
        r = size * (0.1 - 0.045 * min(age, 6) / 6.0)
        body += k.circle(c + size * 0.36 * math.cos(a), c + size * 0.36 * math.sin(a), r,
                         RING[j % len(RING)], "ink", size * 0.02,
                         extra=' opacity="%g"' % max(0.35, 1.0 - age * 0.1))
    return body


def sparkle(i, n, size):
    """Star burst: a star pops up and spins while small stars fly out; every
    frame shows something, the last ones fading out."""
    t = i / float(n - 1)
    c = size / 2.0
    grow = min(1.0, t / 0.3) if t < 0.75 else max(0.0, (1.0 - t) / 0.25)
    fade = 1.0 if t < 0.7 else (1.0 - t) / 0.3
    body = k.circle(c, c, size * 0.48 * (0.4 + 0.6 * t), "yellow",
                    extra=' opacity="%g"' % (0.4 * (1.0 - t)))
    if grow > 0:
        body += ('<g transform="rotate(%g %g %g)">%s</g>'
                 % (t * 90, c, c, k.path(k.star_points(c, c, size * 0.34 * grow,
                                                       size * 0.15 * grow),
                                         "yellow", "orange", size * 0.025)))
    for j in range(8):
        a = math.radians(j * 45 + 22.5)
        d = size * (0.16 + 0.3 * t)
        r = size * 0.1 * (1.0 - 0.4 * t)
        body += k.path(k.star_points(c + d * math.cos(a), c + d * math.sin(a), r, r * 0.45,
                                     4, turn=t * 90),
                       RING[j % len(RING)], "white", size * 0.012,
                       extra=' opacity="%g"' % fade)
    return body


# name -> (frame name pattern, frame count, frame side, grid pitch, drawing)
SHEETS = {
    "wait-spritesheet": ("loading-100-_s%02d.png", 12, 1, 128, 160, spinner),
    "letterSuccess_sheet": ("letter_success_%05d.png", 19, 0, 64, 96, sparkle),
}


def layout(name):
    """Frame names with their (x, y) grid origins, and the page size in units."""
    pattern, count, first, side, pitch, _ = SHEETS[name]
    cols = int(math.ceil(math.sqrt(count)))
    rows = int(math.ceil(count / float(cols)))
    # frames start on the grid so their corners are whole pixels in every class
    frames = [(pattern % (first + i), (i % cols) * pitch, (i // cols) * pitch)
              for i in range(count)]
    return frames, cols * pitch, rows * pitch


def page_svg(name):
    """The page with every frame drawn in its grid slot."""
    pattern, count, first, side, pitch, draw = SHEETS[name]
    frames, w, h = layout(name)
    body = "".join('<svg x="%g" y="%g" width="%g" height="%g" viewBox="0 0 %g %g">%s</svg>'
                   % (x, y, side, side, side, side, draw(i, count, side))
                   for i, (_, x, y) in enumerate(frames))
    return k.document(w, h, body)


def sheet_plist(name, scale):
    """The sheet property list for one class, in that class's pixels."""
    frames, w, h = layout(name)
    side = SHEETS[name][3]
    px = k.pixels(side, scale)
    png = name + ".png"
    out = {}
    for frame, x, y in frames:
        out[frame] = {
            "frame": "{{%d,%d},{%d,%d}}" % (k.position(x, scale), k.position(y, scale), px, px),
            "offset": "{0,0}",
            "rotated": False,
            "sourceColorRect": "{{0,0},{%d,%d}}" % (px, px),
            "sourceSize": "{%d,%d}" % (px, px),
        }
    return {"frames": out,
            "metadata": {"format": 2, "realTextureFileName": png,
                         "size": "{%d,%d}" % (k.pixels(w, scale), k.pixels(h, scale)),
                         "textureFileName": png}}


def page_pixels(name):
    """Pixel size of the page in each class, in the order of svgkit.CLASSES."""
    _, w, h = layout(name)
    return [(k.pixels(w, s), k.pixels(h, s)) for _, s in k.CLASSES]


def main(argv):
    if len(argv) == 3 and argv[1] == "size":
        print("|".join("%d|%d" % wh for wh in page_pixels(argv[2])))
        return 0
    if len(argv) != 6 or argv[1] not in SHEETS:
        sys.stderr.write(__doc__)
        return 2
    k.write_if_changed(argv[2], page_svg(argv[1]))
    for (_, scale), target in zip(k.CLASSES, argv[3:]):
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as f:
            plistlib.dump(sheet_plist(argv[1], scale), f, sort_keys=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
