#!/usr/bin/env python3
"""Renders the letter-tile atlases "letters-script" and "letters-cursive" for every resolution class.

Owns letters/<class>/letters-{script,cursive}.{plist,png} under the asset root.
Depends on PIL, the print and cursive fonts and, when given, the word list.
Invariant: every letter has "<name>.png", "<name>-m.png" and "<name>-c.png",
and all frames of one kind share one height and baseline, so tiles line up.
"""
import sys

import glyphs
import letternames
import sheet

FONT_UNITS = {"script": 100, "cursive": 116}  # design units; the cursive face draws small
FILL = (32, 48, 112, 255)
OUTLINE = (255, 255, 255, 255)


def letters_to_show(word_list):
    letters = [chr(c) for c in range(ord("a"), ord("z") + 1)]
    if word_list:
        entries = letternames.read_word_list(word_list)
        letters += [ch for ch in letternames.word_list_letters(entries) if ch not in letters]
    return letters


def capital_of(letter):
    upper = letter.upper()
    return upper if len(upper) == 1 else "\u1e9e" if letter == "ß" else letter


def frames_of_kind(chars, scale, outline):
    """name -> image for (name, char, font) triples, on one shared baseline and height.

    A white outline keeps print letters readable on any background; the cursive
    face has hairlines that would vanish at small sizes, so it is thickened instead.
    """
    stroke = max(1, round((3 if outline else 1.5) * scale))
    pad = stroke + 1
    rendered = {name: glyphs.render(font, ch, FILL, stroke, OUTLINE if outline else FILL)
                for name, ch, font in chars}
    top = min(g.top for g in rendered.values())
    bottom = max(g.top + g.image.height for g in rendered.values())
    frames = {}
    for name, g in rendered.items():
        width = max(g.image.width, (bottom - top) // 4) + 2 * pad
        frame = glyphs.Image.new("RGBA", (width, bottom - top + 2 * pad), (0, 0, 0, 0))
        frame.paste(g.image, ((width - g.image.width) // 2, pad + g.top - top))
        frames[name] = frame
    return frames


# (sheet, font key, frame-name suffix, letter -> character drawn, outlined)
KINDS = [
    ("letters-script", "script", ".png", capital_of, True),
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
                ch = draw(letter)
                font = loaded[key]
                if not glyphs.has_glyph(font, ch):
                    # The print face covers more letters; a print glyph beats a blank tile.
                    print("make_letters: %s has no %s, drawn in print" % (fonts[key].name, ch), file=sys.stderr)
                    font = loaded["script"]
                chars.append((letternames.replace_accents(letter) + suffix, ch, font))
            sheets.setdefault(sheet_name, {}).update(frames_of_kind(chars, scale, outlined))
        for sheet_name, frames in sheets.items():
            sheet.write_sheet(folder / (sheet_name + ".plist"), sheet_name + ".png", *sheet.pack(frames))


def main():
    fonts, word_list, out = glyphs.font_tool_arguments(__doc__.splitlines()[0])
    build(fonts, letters_to_show(word_list), out)


if __name__ == "__main__":
    main()
