"""Drawing of every kind of UI picture, one function per kind.

Owns the look of buttons, cells, frames and scenes; reads only svgkit and
the emoji folder it is given. Each function takes the table entry (design
size and parameters) and returns the body of an SVG document.
"""
import math

import svgkit as k

OUTLINE = 6.0  # thick friendly outline, in design units, on buttons and cells


def _box(entry):
    w, h = entry["size"]
    return float(w), float(h)


def _family(entry):
    return k.CURSIVE if entry.get("font") == "cursive" else k.FONT


# ---- content items: "emoji:<stem>", "glyph:<name>", "text:<letters>" --------

def _glyph(name, cx, cy, s, fill):
    """A drawn symbol centred on (cx, cy) fitting a square of side s."""
    h = s / 2.0
    w = max(3.0, s * 0.16)
    if name == "arrow_right":
        d = ("M%g,%g L%g,%g M%g,%g L%g,%g L%g,%g"
             % (cx - h * 0.8, cy, cx + h * 0.75, cy, cx + h * 0.1, cy - h * 0.65,
                cx + h * 0.8, cy, cx + h * 0.1, cy + h * 0.65))
        return k.path(d, stroke=fill, width=w)
    if name == "play":
        return k.path("M%g,%g L%g,%g L%g,%g Z" % (cx - h * 0.6, cy - h * 0.8, cx + h * 0.8,
                                                  cy, cx - h * 0.6, cy + h * 0.8),
                      fill=fill, stroke=fill, width=w * 0.6)
    if name == "question":
        return (k.path("M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g L%g,%g"
                       % (cx - h * 0.5, cy - h * 0.35, cx - h * 0.5, cy - h * 1.0,
                          cx + h * 0.55, cy - h * 1.0, cx + h * 0.5, cy - h * 0.35,
                          cx + h * 0.45, cy + h * 0.05, cx, cy, cx, cy + h * 0.3,
                          cx, cy + h * 0.35), stroke=fill, width=w)
                + k.circle(cx, cy + h * 0.78, w * 0.62, fill))
    if name == "cross":
        d = ("M%g,%g L%g,%g M%g,%g L%g,%g" % (cx - h * 0.6, cy - h * 0.6, cx + h * 0.6,
                                              cy + h * 0.6, cx + h * 0.6, cy - h * 0.6,
                                              cx - h * 0.6, cy + h * 0.6))
        return k.path(d, stroke=fill, width=w * 1.2)
    if name == "plus":
        d = ("M%g,%g L%g,%g M%g,%g L%g,%g" % (cx - h * 0.7, cy, cx + h * 0.7, cy,
                                              cx, cy - h * 0.7, cx, cy + h * 0.7))
        return k.path(d, stroke=fill, width=w * 1.2)
    if name == "check":
        d = ("M%g,%g L%g,%g L%g,%g" % (cx - h * 0.6, cy + h * 0.02, cx - h * 0.15,
                                       cy + h * 0.5, cx + h * 0.65, cy - h * 0.5))
        return k.path(d, stroke=fill, width=w * 1.2)
    if name == "chevron_left" or name == "chevron_right":
        sign = -1 if name == "chevron_left" else 1
        d = ("M%g,%g L%g,%g L%g,%g" % (cx - sign * h * 0.3, cy - h * 0.7,
                                       cx + sign * h * 0.35, cy, cx - sign * h * 0.3,
                                       cy + h * 0.7))
        return k.path(d, stroke=fill, width=w * 1.1)
    if name == "info":
        return (k.circle(cx, cy - h * 0.55, w * 0.7, fill)
                + k.path("M%g,%g L%g,%g" % (cx, cy - h * 0.1, cx, cy + h * 0.7),
                         stroke=fill, width=w * 1.2))
    if name == "grow":
        return (k.text(cx - h * 0.45, cy + h * 0.2, s * 0.35, "A", fill)
                + k.text(cx + h * 0.3, cy + h * 0.02, s * 0.75, "A", fill))
    if name == "turn":
        r = h * 0.62
        d = ("M%g,%g A%g,%g 0 1 1 %g,%g" % (cx + r, cy, r, r, cx, cy - r))
        head = ("M%g,%g L%g,%g L%g,%g Z" % (cx - h * 0.05, cy - r - h * 0.35,
                                            cx + h * 0.35, cy - r, cx - h * 0.05,
                                            cy - r + h * 0.35))
        return (k.path(d, stroke=fill, width=w)
                + k.path(head, fill=fill, stroke=fill, width=w * 0.4))
    raise ValueError("unknown glyph " + name)


def items(entry, emoji, x, y, w, h, fill="ink"):
    """Lays the entry's items out in one centred row inside the box."""
    row = entry.get("items", [])
    if not row:
        return ""
    gap = w * 0.04
    # a text item is as wide as its letters; emoji and glyphs are square
    factors = [max(1.0, 0.62 * (len(it) - 5)) if it.startswith("text:") else 1.0
               for it in row]
    side = min(h, (w - gap * (len(row) - 1)) / sum(factors))
    widths = [side * f for f in factors]
    total = sum(widths) + gap * (len(row) - 1)
    if total > w:
        shrink = w / total
        widths = [v * shrink for v in widths]
        side *= shrink
        total = w
    cx = x + (w - total) / 2.0
    out = []
    for it, iw in zip(row, widths):
        kind, _, value = it.partition(":")
        mx, my = cx + iw / 2.0, y + h / 2.0
        if kind == "emoji":
            out.append(k.embed(emoji.svg(value), mx - side / 2.0, my - side / 2.0, side))
        elif kind == "glyph":
            out.append(_glyph(value, mx, my, side, fill))
        elif kind == "text":
            size = min(h * 0.9, iw / (0.62 * len(value)))
            out.append(k.text(mx, my, size, value, fill, family=_family(entry)))
        else:
            raise ValueError("unknown item " + it)
        cx += iw + gap
    return "".join(out)


# ---- kinds -----------------------------------------------------------------

def shadowed(x, y, w, h, r, fill):
    """A filled rounded shape with a soft drop shadow and the thick outline."""
    return (k.rounded(x, y + OUTLINE * 0.8, w, h - OUTLINE * 0.8, r, "shade",
                      extra=' opacity="0.18"')
            + k.rounded(x, y, w, h - OUTLINE * 0.8, r, fill, "ink", OUTLINE)
            + k.rounded(x + OUTLINE * 1.6, y + OUTLINE * 1.4, w - OUTLINE * 3.2,
                        (h - OUTLINE * 0.8) * 0.32, r * 0.6, "white",
                        extra=' opacity="0.28"'))


def card(entry, emoji):
    """Rounded button card with a row of content and optional stars."""
    w, h = _box(entry)
    r = min(w, h) * 0.22
    body = shadowed(0, 0, w, h, r, entry.get("fill", "white"))
    stars = entry.get("stars", 0)
    top = h * 0.12
    ch = h * (0.56 if stars else 0.72)
    if entry.get("label_space"):  # the bottom third carries a name label
        top, ch = h * 0.08, h * 0.5
    body += items(entry, emoji, w * 0.1, top, w * 0.8, ch, entry.get("ink", "ink"))
    for i in range(stars):
        sx = w / 2.0 + (i - (stars - 1) / 2.0) * h * 0.17
        body += k.path(k.star_points(sx, h * 0.8, h * 0.075, h * 0.035), "yellow",
                       "ink", 2.5)
    return body


def round_button(entry, emoji):
    """Round button (disc) with content; "ring" adds a highlight halo."""
    w, h = _box(entry)
    s = min(w, h)
    cx, cy = w / 2.0, h / 2.0
    r = s / 2.0 - (s * 0.08 if entry.get("ring") else 0)
    body = ""
    if entry.get("ring"):
        body += k.circle(cx, cy, s / 2.0, entry["ring"], extra=' opacity="0.55"')
    body += k.circle(cx, cy + OUTLINE * 0.6, r - OUTLINE * 0.3, "shade",
                     extra=' opacity="0.18"')
    body += k.circle(cx, cy, r - OUTLINE * 0.6, entry.get("fill", "white"), "ink", OUTLINE)
    inner = r * 1.05
    body += items(entry, emoji, cx - inner / 2.0, cy - inner / 2.0, inner, inner,
                  entry.get("ink", "ink"))
    return body


def cell(entry, emoji):
    """Grid cell for one letter or a digraph spanning n columns."""
    w, h = _box(entry)
    n = entry.get("letters", 1)
    pad = h * 0.05
    r = h * 0.2
    body = k.rounded(pad, pad, w - 2 * pad, h - 2 * pad, r, "white", "ink", OUTLINE * 0.8)
    # faint dashes tell the child how many letters a digraph cell takes
    for i in range(1, n):
        x = w * i / n
        body += k.path("M%g,%g L%g,%g" % (x, h * 0.2, x, h * 0.8), stroke="grey",
                       width=2.5, extra=' stroke-dasharray="6 8"')
    return body


def glow(entry, emoji):
    """Soft halo around a cell: the drop target or the error flash."""
    w, h = _box(entry)
    c = entry.get("fill", "yellow")
    defs = ('<filter id="blur" x="-20%%" y="-20%%" width="140%%" height="140%%">'
            '<feGaussianBlur stdDeviation="%g"/></filter>' % (h * 0.05))
    body = (k.rounded(h * 0.1, h * 0.1, w - h * 0.2, h - h * 0.2, h * 0.22, c,
                      extra=' opacity="0.8" filter="url(#blur)"')
            + k.rounded(h * 0.12, h * 0.12, w - h * 0.24, h - h * 0.24, h * 0.2, c,
                        c, OUTLINE * 0.8,
                        extra=' fill-opacity="%g"' % entry.get("opacity", 0.35)))
    return body, defs


def backing(entry, emoji):
    """Coloured card behind a word picture; its colour tells the level."""
    w, h = _box(entry)
    r = min(w, h) * 0.18
    inset = min(w, h) * 0.09
    return (k.rounded(0, 0, w, h, r, entry["fill"], "ink", OUTLINE * 0.8)
            + k.rounded(inset, inset, w - 2 * inset, h - 2 * inset, r * 0.6, "white",
                        extra=' opacity="0.85"'))


def cover(entry, emoji):
    """The card hiding a solution word; the flipped side is plain and pale."""
    w, h = _box(entry)
    r = h * 0.2
    if entry.get("flipped"):
        return k.rounded(0, 0, w, h, r, "cream", "grey", OUTLINE * 0.6)
    body = k.rounded(0, 0, w, h, r, "violet", "ink", OUTLINE * 0.8)
    for i in range(3):
        body += k.text(w * (0.25 + 0.25 * i), h * 0.5, h * 0.55, "?", "white")
    return body


def slice9(entry, emoji):
    """White nine-slice frames meant to be tinted; corners stay inside a third."""
    w, h = _box(entry)
    r = entry.get("radius", 0)
    fill = entry.get("fill", "white")
    corners = entry.get("corners", "all")
    border = entry.get("border")
    bw = entry.get("border_width", 0)
    if corners == "all" or r == 0:
        return k.rounded(0, 0, w, h, r, fill, border, bw)
    # one straight edge: extend the rounded box past it and clip
    extended = (k.rounded(0, 0, w, h + r * 2, r, fill, border, bw)
                if corners == "top" else
                k.rounded(0, -r * 2, w, h + r * 2, r, fill, border, bw))
    defs = '<clipPath id="c"><rect x="0" y="0" width="%g" height="%g"/></clipPath>' % (w, h)
    return '<g clip-path="url(#c)">%s</g>' % extended, defs


def glyph(entry, emoji):
    """A lone symbol (mostly white, to be tinted), optionally on a disc."""
    w, h = _box(entry)
    s = min(w, h)
    body = ""
    if entry.get("disc"):
        body += k.circle(w / 2.0, h / 2.0, s / 2.0, entry["disc"])
    if entry.get("ring"):
        body += k.circle(w / 2.0, h / 2.0, s / 2.0, "none", entry["ring"], s * 0.12)
    if entry.get("symbol"):
        # a symbol on a disc is knocked out so the tint shows through it
        sym = _glyph(entry["symbol"], w / 2.0, h / 2.0, s * entry.get("scale", 0.8),
                     entry.get("fill", "white"))
        if entry.get("knockout"):
            return ('<mask id="m"><rect width="%g" height="%g" fill="white"/>%s</mask>'
                    '<g mask="url(#m)">%s</g>'
                    % (w, h, sym.replace(k.colour(entry.get("fill", "white")), "#000000"),
                       body))
        body += sym
    return body


def switch(entry, emoji):
    """Check-box parts, tinted by the code: the off track with its knob, and the
    on state drawn over it, whose knob is a hole so the cell's white shows."""
    w, h = _box(entry)
    r = h / 2.0
    if entry.get("on"):
        mask = ('<mask id="m"><rect width="%g" height="%g" fill="white"/>%s</mask>'
                % (w, h, k.circle(w - r, r, r * 0.72, "#000000")))
        return '<g mask="url(#m)">%s</g>' % k.rounded(0, 0, w, h, r, "white"), mask
    return (k.rounded(0, 0, w, h, r, "none", "#B4B4B4", h * 0.08)
            + k.circle(r, r, r * 0.72, "white", "#B4B4B4", h * 0.06))


def lettertype(entry, emoji):
    """A large sample letter in the style the option picture stands for."""
    w, h = _box(entry)
    body = shadowed(0, 0, w, h, w * 0.22, "white")
    size = h * 0.62 * entry.get("letter_scale", 1.0)
    rise = entry.get("letter_rise", 0.0) * h  # a script face sits low in its em box
    body += k.text(w / 2.0, h * 0.46 - size * 0.08 - rise, size, entry["letter"], entry.get("ink", "ink"),
                   family=_family(entry), weight=entry.get("weight", "bold"))
    return body


def keyboard(entry, emoji):
    """A miniature keyboard whose first keys show the arrangement."""
    w, h = _box(entry)
    body = shadowed(0, 0, w, h, h * 0.2, "white")
    rows = entry["rows"]
    kh = (h * 0.72) / len(rows)
    for ri, row in enumerate(rows):
        kw = (w * 0.84) / max(len(r) for r in rows)
        x0 = (w - kw * len(row)) / 2.0
        y = h * 0.1 + ri * kh
        for ci, letter in enumerate(row):
            fill = "yellow" if letter in entry.get("accent", "") else "sky"
            body += k.rounded(x0 + ci * kw + 1.5, y + 1.5, kw - 3, kh - 3, kw * 0.2, fill,
                              "ink", 2)
            body += k.text(x0 + ci * kw + kw / 2.0, y + kh / 2.0, kh * 0.55, letter)
    return body


def choose(entry, emoji):
    """Word-or-crossword choice: a picture with one word, or crossing words."""
    w, h = _box(entry)
    body = shadowed(0, 0, w, h, h * 0.16, entry.get("fill", "sky"))
    c = h * 0.2
    pic = c * 1.3
    if entry["mode"] == "word":
        x0 = (w - pic - len(entry["word"]) * c - 8) / 2.0
        y = h * 0.42
        body += k.embed(emoji.svg(entry["picture"]), x0, y - pic / 2.0, pic)
        for i, letter in enumerate(entry["word"]):
            body += _cell_at(x0 + pic + 8 + i * c, y - c / 2.0, c, letter)
    else:
        # the down word starts on the last letter of the across word
        x0 = (w - 4 * c) / 2.0
        y0 = (h - 3 * c) / 2.0 - OUTLINE
        across = [(x0 + i * c, y0) for i in range(4)]
        down = [(x0 + c * 3, y0 + c * j) for j in (1, 2)]
        for (x, y), letter in zip(across, entry["word"]):
            body += _cell_at(x, y, c, letter)
        for (x, y), letter in zip(down, entry["down"]):
            body += _cell_at(x, y, c, letter)
    return body


def _cell_at(x, y, c, letter):
    return (k.rounded(x, y, c, c, c * 0.2, "white", "ink", 2.5)
            + k.text(x + c / 2.0, y + c / 2.0, c * 0.6, letter))


def scene(entry, emoji):
    """Full-screen backdrops: sky, sun, clouds and rolling hills."""
    w, h = _box(entry)
    calm = entry.get("calm", False)
    defs = (k.linear("sky", "#8FD3FF" if not calm else "#CDEBFF", "#E9F7FF")
            + k.radial("sun", [(0, "#FFF3B0", 1), (0.6, "yellow", 1), (1, "yellow", 0)]))
    body = '<rect width="%g" height="%g" fill="url(#sky)"/>' % (w, h)
    if not calm:
        body += k.circle(w * 0.86, h * 0.16, h * 0.13, "url(#sun)")
    for cx, cy, s in ((0.18, 0.14, 1.0), (0.55, 0.09, 0.7), (0.72, 0.24, 0.55)):
        body += _cloud(w * cx, h * cy, h * 0.07 * s)
    hills = (("#B8EBA8", 0.70, 0.10, 0.0), ("grass", 0.80, 0.08, 1.7),
             ("#6FC35E", 0.90, 0.06, 3.1))
    for fill, base, amp, phase in hills[1:] if calm else hills:
        pts = ["M0,%g" % h]
        for i in range(0, 33):
            x = w * i / 32.0
            pts.append("L%g,%g" % (x, h * (base - amp * math.sin(i / 32.0 * 2 * math.pi
                                                               * 1.3 + phase))))
        pts.append("L%g,%g Z" % (w, h))
        body += k.path(" ".join(pts), fill=fill)
    return body, defs


def _cloud(cx, cy, r):
    return "".join(k.circle(cx + dx * r, cy + dy * r, rr * r, "white",
                            extra=' opacity="0.9"')
                   for dx, dy, rr in ((-1.1, 0.25, 0.8), (0, 0, 1.1), (1.1, 0.2, 0.85)))


def title(entry, emoji):
    """Game name on letter tiles over a banner."""
    w, h = _box(entry)
    words = entry["words"]
    body = ""
    tile_row = words[0]
    t = min(h * 0.5, w * 0.96 / len(tile_row))
    x0 = (w - t * len(tile_row)) / 2.0
    colours = ("pink", "blue", "yellow", "green", "violet", "orange")
    for i, letter in enumerate(tile_row):
        x = x0 + i * t
        tilt = (-5, 4, -3, 5, -4, 3)[i % 6]
        body += ('<g transform="rotate(%g %g %g)">%s%s</g>'
                 % (tilt, x + t / 2.0, t / 2.0 + h * 0.04,
                    k.rounded(x + 2, h * 0.04 + 2, t - 4, t - 4, t * 0.2,
                              colours[i % len(colours)], "ink", OUTLINE * 0.8),
                    k.text(x + t / 2.0, h * 0.04 + t / 2.0, t * 0.62, letter, "white",
                           extra=' stroke="%s" stroke-width="%g" paint-order="stroke"'
                           % (k.colour("ink"), t * 0.05))))
    size = min(h * 0.32, w / (0.64 * len(words[1])))
    body += k.text(w / 2.0, h * 0.04 + t + size * 0.75, size, words[1], "white",
                   extra=' stroke="%s" stroke-width="%g" paint-order="stroke"'
                   % (k.colour("ink"), size * 0.16))
    return body


def splash(entry, emoji):
    """Start picture: the title over a little crossword with a cat."""
    w, h = _box(entry)
    body = ('<g transform="translate(%g,%g)">%s</g>'
            % (w * 0.1, h * 0.02, title({"size": [w * 0.8, h * 0.5], "words": entry["words"]},
                                       emoji)))
    c = h * 0.2
    pic = c * 1.5
    gap = c * 0.3
    x0 = (w - pic - gap - c * len(entry["word"])) / 2.0
    y0 = h * 0.62
    body += k.embed(emoji.svg(entry["picture"]), x0, y0 + c / 2.0 - pic / 2.0, pic)
    for i, letter in enumerate(entry["word"]):
        body += _cell_at(x0 + pic + gap + i * c, y0, c, letter)
    return body


def blank(entry, emoji):
    """A fully transparent picture of the given size."""
    return ""


def app_icon(entry, emoji):
    """Desktop icon: a letter tile with a star, readable at small sizes."""
    w, h = _box(entry)
    body = k.rounded(w * 0.04, h * 0.04, w * 0.92, h * 0.92, w * 0.22, "sky", "ink",
                     w * 0.04)
    body += k.rounded(w * 0.18, h * 0.2, w * 0.64, h * 0.64, w * 0.14, "white", "ink",
                      w * 0.035)
    body += k.text(w * 0.5, h * 0.52, h * 0.46, entry.get("letter", "A"))
    body += k.path(k.star_points(w * 0.78, h * 0.22, w * 0.16, w * 0.075), "yellow",
                   "ink", w * 0.025)
    return body


def spark(entry, emoji):
    """White particle textures (the emitter tints them): dot, star, bubble, confetti or streamer.
    The confetti shapes carry a grey shade on one side, so that a tinted piece
    reads as a folded paper and not as a flat patch on the pale sky."""
    w, h = _box(entry)
    c = w / 2.0
    form = entry["form"]
    if form == "dot":
        return (k.circle(c, c, c, "url(#g)"),
                k.radial("g", [(0, "white", 1), (0.35, "white", 0.8), (1, "white", 0)]))
    if form == "star":
        return (k.circle(c, c, c, "url(#g)")
                + k.path(k.star_points(c, c, c * 0.9, c * 0.38), "white"),
                k.radial("g", [(0, "white", 0.7), (1, "white", 0)]))
    if form == "bubble":
        return (k.circle(c, c, c * 0.96, "white", "white", c * 0.1,
                         extra=' fill-opacity="0.25"')
                + k.circle(c * 0.68, c * 0.66, c * 0.2, "white"))
    if form == "confetti":
        return (k.rounded(w * 0.2, h * 0.32, w * 0.6, h * 0.36, w * 0.05, "white")
                + k.rounded(w * 0.2, h * 0.5, w * 0.6, h * 0.18, w * 0.05, "#9A9A9A", extra=' opacity="0.55"'))
    if form == "streamer":
        wave = "M %g %g C %g %g %g %g %g %g S %g %g %g %g" % (
            w * 0.12, h * 0.5, w * 0.3, h * 0.15, w * 0.4, h * 0.85, w * 0.56, h * 0.5,
            w * 0.78, h * 0.15, w * 0.9, h * 0.5)
        return ('<path d="%s" fill="none" stroke="white" stroke-width="%g" stroke-linecap="round"/>'
                % (wave, w * 0.16)
                + '<path d="%s" fill="none" stroke="#9A9A9A" stroke-width="%g" stroke-linecap="round" opacity="0.5"'
                  ' transform="translate(0 %g)"/>' % (wave, w * 0.05, w * 0.05))
    raise ValueError("unknown spark " + form)


KINDS = {
    "spark": spark,
    "card": card, "round": round_button, "cell": cell, "glow": glow,
    "backing": backing, "cover": cover, "slice": slice9, "glyph": glyph,
    "switch": switch, "lettertype": lettertype, "keyboard": keyboard,
    "choose": choose, "scene": scene, "title": title, "splash": splash,
    "blank": blank, "icon": app_icon,
}


def draw(entry, emoji):
    """Whole SVG document of one table entry."""
    result = KINDS[entry["kind"]](entry, emoji)
    body, defs = result if isinstance(result, tuple) else (result, "")
    w, h = _box(entry)
    return k.document(w, h, body, defs)
