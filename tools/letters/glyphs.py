"""Rasterises single characters of a TrueType font with PIL.

Shared by the letter atlases and the bitmap fonts; owns no file layout.
Invariant: a glyph image is cropped to its ink, and its offsets say where that
ink sits relative to the pen position on the baseline.
"""
import argparse
import pathlib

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


def font_tool_arguments(description):
    """The command line shared by the font-rendering tools: ({"script", "cursive"} -> path,
    word list or None, asset root)."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--script-font", required=True, type=pathlib.Path)
    parser.add_argument("--cursive-font", required=True, type=pathlib.Path)
    parser.add_argument("--word-list", type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path, help="asset root")
    args = parser.parse_args()
    return {"script": args.script_font, "cursive": args.cursive_font}, args.word_list, args.out
