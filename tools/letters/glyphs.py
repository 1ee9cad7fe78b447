"""Rasterises single characters of a TrueType font with PIL.

Shared by the letter atlases and the bitmap fonts; owns no file layout.
Invariant: a glyph image is cropped to its ink, and its offsets say where that
ink sits relative to the pen position on the baseline.
"""
import argparse
import pathlib
import unicodedata

from PIL import Image, ImageDraw, ImageFont

# Asset pixels per design unit for each resolution class.
RES_CLASSES = {"sd": 0.46875, "ipad": 1.0, "ipadhd": 2.0}


def load(path, px):
    return ImageFont.truetype(str(path), max(1, round(px)))


def has_glyph(font, ch):
    """True when the font maps ch to a real glyph rather than .notdef."""
    mask = font.getmask(ch)
    notdef = font.getmask("\ufffe")
    return mask.size != notdef.size or bytes(mask) != bytes(notdef) or ch.isspace()


class Glyph:
    """An ink-cropped RGBA image with its placement relative to the pen (x) and baseline (y, down)."""

    def __init__(self, image, left, top, advance):
        self.image = image
        self.left = left
        self.top = top
        self.advance = advance


def render(font, ch, fill=(255, 255, 255, 255), stroke=0, stroke_fill=None):
    """The glyph of ch; an empty 0x0 image for blank characters."""
    left, top, right, bottom = font.getbbox(ch, anchor="ls", stroke_width=stroke)
    advance = font.getlength(ch)
    if right <= left or bottom <= top:
        return Glyph(Image.new("RGBA", (0, 0)), 0, 0, advance)
    image = Image.new("RGBA", (right - left, bottom - top), (0, 0, 0, 0))
    ImageDraw.Draw(image).text((-left, -top), ch, font=font, fill=fill, anchor="ls",
                               stroke_width=stroke, stroke_fill=stroke_fill)
    # The layout box includes side bearings; keep only the ink.
    ink = image.getchannel("A").getbbox()
    if ink is None:
        return Glyph(Image.new("RGBA", (0, 0)), 0, 0, advance)
    return Glyph(image.crop(ink), left + ink[0], top + ink[1], advance)


# A mark the face draws on some letter, taken from that letter (its ink above the plain letter).
_MARK_DONORS = {"\u0301": "é", "\u0300": "è", "\u0302": "ê", "\u0308": "ë"}
# A mark the face has on no letter: the spacing form from another face, scaled to this one.
_SPACING_MARKS = {"\u0303": "\u02dc"}
_DOTLESS = {"i": "î"}  # a letter whose own dot would clash with the mark: its body from a marked form


def _crop_rows(glyph, keep):
    """The glyph keeping only the ink rows (baseline y) for which keep(y) holds."""
    rows = [r for r in range(glyph.image.height) if keep(glyph.top + r)]
    if not rows:
        return None
    part = glyph.image.crop((0, rows[0], glyph.image.width, rows[-1] + 1))
    ink = part.getchannel("A").getbbox()
    if ink is None:
        return None
    return Glyph(part.crop(ink), glyph.left + ink[0], glyph.top + rows[0] + ink[1], glyph.advance)


def render_composed(font, ch, fallback_font, **style):
    """ch drawn as its base letter with its mark above, both in this face's stroke, for a face that
    lacks ch but has the letter and shows the mark somewhere; None when that cannot be done."""
    parts = unicodedata.normalize("NFD", ch)
    if len(parts) != 2 or not has_glyph(font, parts[0]):
        return None
    base_letter, mark_code = parts
    x_top = render(font, "x", **style).top
    base = render(font, base_letter, **style)
    if base_letter in _DOTLESS:
        base = _crop_rows(render(font, _DOTLESS[base_letter], **style), lambda y: y >= x_top - 1)
    if mark_code in _MARK_DONORS:
        donor = render(font, _MARK_DONORS[mark_code], **style)
        plain = render(font, "e", **style)
        mark = _crop_rows(donor, lambda y: y < plain.top - 1)
        gap = plain.top - (mark.top + mark.image.height) if mark else 0
    elif mark_code in _SPACING_MARKS and has_glyph(fallback_font, _SPACING_MARKS[mark_code]):
        mark = render(fallback_font, _SPACING_MARKS[mark_code], **style)
        if mark.image.width:
            size = max(1, round(mark.image.width * 0.8)), max(1, round(mark.image.height * 0.8))
            mark = Glyph(mark.image.resize(size, Image.LANCZOS), 0, 0, 0)
        gap = max(1, round(0.12 * (base.image.height if base else 1)))
    else:
        return None
    if base is None or mark is None or not mark.image.width:
        return None
    centre = base.left + base.image.width / 2
    mark_left = round(centre - mark.image.width / 2)
    left = min(base.left, mark_left)
    top = base.top - gap - mark.image.height
    width = max(base.left + base.image.width, mark_left + mark.image.width) - left
    image = Image.new("RGBA", (width, base.top + base.image.height - top), (0, 0, 0, 0))
    image.alpha_composite(base.image, (base.left - left, base.top - top))
    image.alpha_composite(mark.image, (mark_left - left, 0))
    return Glyph(image, left, top, base.advance)


def font_tool_arguments(description):
    """The command line shared by the font-rendering tools: ({"script", "cursive"} -> path,
    word lists (maybe none), asset root)."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--script-font", required=True, type=pathlib.Path)
    parser.add_argument("--cursive-font", required=True, type=pathlib.Path)
    parser.add_argument("--word-list", type=pathlib.Path, action="append", default=[],
                        help="a language's word list; once for each language")
    parser.add_argument("--out", required=True, type=pathlib.Path, help="asset root")
    args = parser.parse_args()
    return {"script": args.script_font, "cursive": args.cursive_font}, args.word_list, args.out
