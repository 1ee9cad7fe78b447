"""SVG building blocks shared by the UI, sheet and review generators.

Owns the palette, the resolution classes and the drawing primitives; knows
nothing of CMake or of any particular picture. Every drawing works in design
units; the rasteriser alone turns them into pixels of a class.
"""
import math
import os
import re

# Resolution classes and asset pixels per design unit.
CLASSES = (("sd", 0.46875), ("ipad", 1.0), ("ipadhd", 2.0))

# The small palette every picture draws from.
PALETTE = {
    "ink": "#2B3A55", "white": "#FFFFFF", "cream": "#FFF7E6",
    "pink": "#FF7EB6", "blue": "#4DA3FF", "violet": "#A77BFF",
    "green": "#5CCB6F", "yellow": "#FFD23F", "orange": "#FF9F43",
    "red": "#FF5A5F", "sky": "#BFE6FF", "grass": "#8EDB7A",
    "grey": "#C9D3DD", "shade": "#000000",
}

# the letter shapes children learn (single-storey a), as on the letter tiles
FONT = "Andika, DejaVu Sans"
CURSIVE = "Ecolier_court, DejaVu Serif"


def colour(name):
    """Palette colour by name; "#rrggbb", "url(...)" and "none" pass through."""
    if name == "none" or name.startswith(("#", "url(")):
        return name
    return PALETTE[name]


def pixels(units, scale):
    """Pixel extent of a length in design units for a class; never below 1."""
    return max(1, position(units, scale))


def position(units, scale):
    """Nearest whole pixel of a coordinate in design units for a class."""
    return int(math.floor(units * scale + 0.5))


def document(width, height, body, defs=""):
    """A whole SVG document whose user space is the design-unit box."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" '
            'viewBox="0 0 %g %g">%s%s</svg>\n'
            % (width, height, width, height,
               "<defs>%s</defs>" % defs if defs else "", body))


def rounded(x, y, w, h, r, fill, stroke=None, width=0.0, extra=""):
    """Rounded rectangle; the stroke is drawn inside the box."""
    inset = width / 2.0
    return ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s%s/>'
            % (x + inset, y + inset, max(0.0, w - width), max(0.0, h - width),
               max(0.0, r - inset), colour(fill), _stroke(stroke, width), extra))


def circle(cx, cy, r, fill, stroke=None, width=0.0, extra=""):
    """Disc whose stroke lies inside radius r."""
    return ('<circle cx="%g" cy="%g" r="%g" fill="%s"%s%s/>'
            % (cx, cy, max(0.0, r - width / 2.0), colour(fill),
               _stroke(stroke, width), extra))


def path(d, fill="none", stroke=None, width=0.0, extra=""):
    """Free path with round joins and caps."""
    return ('<path d="%s" fill="%s"%s stroke-linejoin="round" '
            'stroke-linecap="round"%s/>'
            % (d, colour(fill),
               _stroke(stroke, width), extra))


def star_points(cx, cy, outer, inner, points=5, turn=-90.0):
    """Path data of a star centred on (cx, cy)."""
    pts = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        pts.append("%g,%g" % (cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def text(x, y, size, content, fill="ink", weight="bold", anchor="middle",
         family=FONT, extra=""):
    """Text whose baseline sits so that capitals look centred on y."""
    return ('<text x="%g" y="%g" font-family="%s" font-size="%g" font-weight="%s" '
            'text-anchor="%s" fill="%s"%s>%s</text>'
            % (x, y + size * 0.36, family, size, weight, anchor,
               colour(fill), extra, escape(content)))


def escape(value):
    return (value.replace("&", "&amp;").replace("<", "&lt;")
            .replace(">", "&gt;").replace('"', "&quot;"))


def radial(ident, stops):
    """Radial gradient definition; stops are (offset, colour, opacity)."""
    return ('<radialGradient id="%s">%s</radialGradient>'
            % (ident, "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>'
                              % (o, colour(c), a) for o, c, a in stops)))


def linear(ident, top, bottom):
    """Vertical linear gradient definition from top to bottom colour."""
    return ('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient>' % (ident, colour(top), colour(bottom)))


_ROOT = re.compile(r"<svg\b[^>]*>", re.S)


def embed(svg_text, x, y, size, extra=""):
    """Nest a whole square SVG file (an emoji) into the box (x, y, size)."""
    root = _ROOT.search(svg_text)
    if root is None:
        raise ValueError("not an SVG document")
    box = re.search(r'viewBox="([^"]+)"', root.group(0))
    view = box.group(1) if box else "0 0 36 36"
    inner = svg_text[root.end():svg_text.rindex("</svg>")]
    return ('<svg x="%g" y="%g" width="%g" height="%g" viewBox="%s"%s>%s</svg>'
            % (x, y, size, size, view, extra, inner))


class EmojiSource:
    """Reads emoji SVG files by stem from the installed emoji package."""

    def __init__(self, folder):
        self.folder = folder

    def svg(self, stem):
        """Text of the emoji file; raises FileNotFoundError when absent."""
        with open(os.path.join(self.folder, stem + ".svg"), encoding="utf-8") as f:
            return f.read()


def write_if_changed(file_name, content):
    """Writes only when the text differs, so unchanged outputs keep their age."""
    try:
        with open(file_name, encoding="utf-8") as f:
            if f.read() == content:
                return False
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(file_name) or ".", exist_ok=True)
    tmp = file_name + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(content)
    os.replace(tmp, file_name)
    return True


def _stroke(stroke, width):
    if not stroke or width <= 0:
        return ""
    return ' stroke="%s" stroke-width="%g"' % (colour(stroke), width)
