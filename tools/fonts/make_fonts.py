#!/usr/bin/env python3
"""Renders the bitmap fonts "main_ui_font", "font42" and "font52-cursive" for every resolution class.

Owns qores/<class>/fnt/<font>.{fnt,png} under the asset root (text BMFont files, one page).
Depends on PIL, the print and cursive fonts, and the letter tools beside this folder.
Invariant: every character of the set has a "char" line; glyphs are white so labels can tint them.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "letters"))
import glyphs  # noqa: E402
import letternames  # noqa: E402
import sheet  # noqa: E402

# (file stem, font key, nominal size in design units, em scale)
# The cursive face has a small x-height for its em; it is enlarged to read like the print one.
FONTS = [("main_ui_font", "script", 32, 1.0), ("font42", "script", 42, 1.0),
         ("font52-cursive", "cursive", 52, 1.6)]
EXTRA = "\u2018\u2019\u201c\u201d\u2013\u2014\u2026\u20ac"


def character_set(word_lists):
    chars = [chr(c) for c in range(32, 127)] + [chr(c) for c in range(160, 256)] + list(EXTRA)
    letters = list(letternames.LATIN_LOWER)
    for word_list in word_lists:
        letters += letternames.word_list_letters(letternames.read_word_list(word_list))
    for letter in letters:
        for ch in (letter, letter.upper(), letternames.capital(letter)):
            if len(ch) == 1 and ch not in chars:
                chars.append(ch)
    return chars


def kernings(font, chars):
    """(first, second, pixels) for pairs of ASCII letters whose pair width differs from the sum."""
    letters = [c for c in chars if c.isascii() and c.isalpha()]
    pairs = []
    for a in letters:
        for b in letters:
            amount = round(font.getlength(a + b) - font.getlength(a) - font.getlength(b))
            if amount:
                pairs.append((a, b, amount))
    return pairs


def write_font(folder, stem, size_px, font, fallback, chars, stroke):
    ascent, descent = font.getmetrics()
    face = font.getname()[0]
    rendered = {}
    for ch in chars:
        if glyphs.has_glyph(font, ch):
            rendered[ch] = glyphs.render(font, ch, stroke=stroke, stroke_fill=(255, 255, 255, 255))
        else:
            rendered[ch] = glyphs.render(fallback, ch)
    inked = {ch: g.image for ch, g in rendered.items() if g.image.width}
    page, rects = sheet.pack(inked)
    png = stem + ".png"
    page.save(folder / png, optimize=True)
    lines = [
        'info face="%s" size=%d bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
        'padding=0,0,0,0 spacing=%d,%d outline=0' % (face, size_px, sheet.PAD, sheet.PAD),
        "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0 alphaChnl=0 redChnl=4 "
        "greenChnl=4 blueChnl=4" % (ascent + descent, ascent, page.width, page.height),
        'page id=0 file="%s"' % png,
        "chars count=%d" % len(rendered),
    ]
    for ch, g in rendered.items():
        x, y, w, h = rects.get(ch, (0, 0, 0, 0))
        lines.append("char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d "
                     "page=0 chnl=15" % (ord(ch), x, y, w, h, g.left, ascent + g.top, round(g.advance)))
    pairs = kernings(font, chars)
    lines.append("kernings count=%d" % len(pairs))
    lines += ["kerning first=%d second=%d amount=%d" % (ord(a), ord(b), n) for a, b, n in pairs]
    (folder / (stem + ".fnt")).write_text("\n".join(lines) + "\n", encoding="utf-8")


def build(fonts, chars, out_root):
    for res, scale in glyphs.RES_CLASSES.items():
        folder = out_root / "qores" / res / "fnt"
        folder.mkdir(parents=True, exist_ok=True)
        for stem, key, units, em in FONTS:
            size_px = max(1, round(units * scale))
            font = glyphs.load(fonts[key], size_px * em)
            fallback = glyphs.load(fonts["script"], size_px)
            # Hairlines of the cursive face would vanish when scaled down.
            stroke = max(1, round(scale)) if key == "cursive" else 0
            write_font(folder, stem, size_px, font, fallback, chars, stroke)


def main():
    fonts, word_list, out = glyphs.font_tool_arguments(__doc__.splitlines()[0])
    build(fonts, character_set(word_list), out)


if __name__ == "__main__":
    main()
