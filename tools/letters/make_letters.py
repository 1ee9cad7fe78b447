#!/usr/bin/env python3
"""Renders the letter-tile atlases "letters-script" and "letters-cursive" for every resolution class.

Owns letters/<class>/letters-{script,cursive}.{plist,png} under the asset root.
Depends on PIL, the print and cursive fonts and, when given, the languages' word lists.
Invariant: every letter has "<name>.png", "<name>-m.png" and "<name>-c.png",
and all frames of one kind share one height and baseline, so tiles line up.
"""
import sys

import glyphs
import letternames
import sheet

FONT_UNITS = {"script": 100, "cursive": 116}  # design units; the cursive face draws small
FILL = (32, 48, 112, 255)
_REPORTED = set()
OUTLINE = (255, 255, 255, 255)


def letters_to_show(word_lists):
    """a-z, every named Latin letter (so a new language's tiles are drawn already), and every
    letter of every language's word list."""
    letters = [chr(c) for c in range(ord("a"), ord("z") + 1)] + letternames.LATIN_LOWER
    for word_list in word_lists:
        entries = letternames.read_word_list(word_list)
        letters += [ch for ch in letternames.word_list_letters(entries) if ch not in letters]
    return letters


def frames_of_kind(chars, scale, outline):
    """name -> image for (name, char, font, print font, core) entries, on one shared baseline.

    The core letters (a-z) share one height; a letter that reaches beyond it (É's accent) gets
    a frame as much taller below as above, so its baseline stays where the others' is when
    tiles are centred on a row, and a-z look the same whatever other letters a language adds.
    A white outline keeps print letters readable on any background; the cursive
    face has hairlines that would vanish at small sizes, so it is thickened instead.
    """
    stroke = max(1, round((3 if outline else 1.5) * scale))
    pad = stroke + 1
    style = {"fill": FILL, "stroke": stroke, "stroke_fill": OUTLINE if outline else FILL}
    rendered = {name: draw_in(font, ch, fallback, style) for name, ch, font, fallback, _ in chars}
    core = [rendered[name] for name, _, _, _, is_core in chars if is_core] or list(rendered.values())
    top = min(g.top for g in core)
    bottom = max(g.top + g.image.height for g in core)
    frames = {}
    for name, g in rendered.items():
        reach = max(0, top - g.top, g.top + g.image.height - bottom)
        width = max(g.image.width, (bottom - top) // 4) + 2 * pad
        frame = glyphs.Image.new("RGBA", (width, bottom - top + 2 * (pad + reach)), (0, 0, 0, 0))
        frame.paste(g.image, ((width - g.image.width) // 2, pad + reach + g.top - top))
        frames[name] = frame
    return frames


def draw_in(font, ch, fallback, style):
    """ch in the face; a letter the face lacks is built from its letter and mark, else drawn in print
    (a print glyph beats a blank tile)."""
    if glyphs.has_glyph(font, ch):
        return glyphs.render(font, ch, **style)
    composed = glyphs.render_composed(font, ch, fallback, **style)
    if composed:
        return composed
    glyph = glyphs.render(fallback, ch, **style)
    if font is fallback or not glyph.image.width:
        return glyph
    if (font.getname()[0], ch) not in _REPORTED:
        _REPORTED.add((font.getname()[0], ch))
        print("make_letters: %s has no %s, drawn in print" % (font.getname()[0], ch), file=sys.stderr)
    # At the face's own x-height, so the print letter is no larger than its neighbours.
    ratio = glyphs.render(font, "x", **style).image.height / max(1, glyphs.render(fallback, "x", **style).image.height)
    size = max(1, round(glyph.image.width * ratio)), max(1, round(glyph.image.height * ratio))
    return glyphs.Glyph(glyph.image.resize(size, glyphs.Image.LANCZOS), round(glyph.left * ratio),
                        round(glyph.top * ratio), glyph.advance * ratio)


# (sheet, font key, frame-name suffix, letter -> character drawn, outlined)
KINDS = [
    ("letters-script", "script", ".png", letternames.capital, True),
    ("letters-script", "script", "-m.png", lambda letter: letter, True),
    ("letters-cursive", "cursive", "-c.png", lambda letter: letter, False),
]


def build(fonts, letters, out_root):
    for res, scale in glyphs.RES_CLASSES.items():
        folder = out_root / "letters" / res
        folder.mkdir(parents=True, exist_ok=True)
        loaded = {key: glyphs.load(path, FONT_UNITS[key] * scale) for key, path in fonts.items()}
        sheets = {}
        for sheet_name, key, suffix, draw, outlined in KINDS:
            chars = []
            for letter in letters:
                chars.append((letternames.replace_accents(letter) + suffix, draw(letter), loaded[key],
                              loaded["script"], "a" <= letter <= "z"))
            sheets.setdefault(sheet_name, {}).update(frames_of_kind(chars, scale, outlined))
        for sheet_name, frames in sheets.items():
            sheet.write_sheet(folder / (sheet_name + ".plist"), sheet_name + ".png", *sheet.pack(frames))


def main():
    fonts, word_lists, out = glyphs.font_tool_arguments(__doc__.splitlines()[0])
    build(fonts, letters_to_show(word_lists), out)


if __name__ == "__main__":
    main()
