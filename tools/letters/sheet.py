"""Packs rendered frames into one PNG page and writes the sheet property list.

Owns the sheet layout the engine's sprite-frame cache reads (format 2).
Depends on PIL and plistlib only; knows nothing about fonts or letters.
Invariant: frames never overlap and each lies wholly inside the page.
"""
import plistlib

from PIL import Image

PAD = 2


def _shelf_pack(sizes, width):
    """Top-left corners for sizes (w, h) in shelves of the given width, and the used height."""
    x = y = shelf = 0
    places = []
    for w, h in sizes:
        if x + w + PAD > width:
            x, y, shelf = 0, y + shelf + PAD, 0
        places.append((x + PAD, y + PAD))
        x += w + PAD
        shelf = max(shelf, h)
    return places, y + shelf + 2 * PAD


def pack(frames):
    """frames: name -> PIL RGBA image. Returns (page image, name -> (x, y, w, h))."""
    order = sorted(frames, key=lambda n: (-frames[n].height, -frames[n].width, n))
    sizes = [frames[n].size for n in order]
    area = sum((w + PAD) * (h + PAD) for w, h in sizes)
    width = 64
    while width * width < area or width < max(w for w, _ in sizes) + 2 * PAD:
        width *= 2
    while True:
        places, used = _shelf_pack(sizes, width)
        if used <= width:
            break
        width *= 2
    height = 64
    while height < used:
        height *= 2
    page = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    rects = {}
    for name, (x, y) in zip(order, places):
        page.paste(frames[name], (x, y))
        rects[name] = (x, y) + frames[name].size
    return page, rects


def write_sheet(plist_path, png_name, page, rects):
    """Writes the page next to plist_path as png_name and the sheet list naming it."""
    page.save(plist_path.parent / png_name, optimize=True)
    frames = {}
    for name, (x, y, w, h) in sorted(rects.items()):
        frames[name] = {
            "frame": "{{%d,%d},{%d,%d}}" % (x, y, w, h),
            "offset": "{0,0}",
            "rotated": False,
            "sourceColorRect": "{{0,0},{%d,%d}}" % (w, h),
            "sourceSize": "{%d,%d}" % (w, h),
        }
    sheet = {
        "frames": frames,
        "metadata": {
            "format": 2,
            "realTextureFileName": png_name,
            "size": "{%d,%d}" % page.size,
            "textureFileName": png_name,
        },
    }
    with open(plist_path, "wb") as out:
        plistlib.dump(sheet, out, sort_keys=True)
