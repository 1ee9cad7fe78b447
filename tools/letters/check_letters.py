#!/usr/bin/env python3
"""Checks that a language's letters can be played: each letter of its word list has a
place on its keyboard, a file-safe name (for its pictures and sounds), a one-letter
capital, and glyphs in the print face and, drawn or built, in the cursive face.

Inputs: the word list, the language's keyboards file ("keyboard" and optional
"keyboardQwerty" rows of letters separated by spaces) and, for the glyph checks, the
two typefaces. Prints one line a problem and exits 1 when there is any.
Standard library, plus PIL for the glyph checks.
"""
import argparse
import json
import sys
import unicodedata

import letternames


def keyboard_problems(letters, keyboards):
    """Problems of the keyboards object (parsed JSON) for the letters of a list."""
    problems = []
    for key in ("keyboard", "keyboardQwerty"):
        rows = keyboards.get(key)
        if rows is None:
            if key == "keyboard":
                problems.append('no "keyboard" rows')
            continue
        if not isinstance(rows, list) or not all(isinstance(r, str) for r in rows):
            problems.append('"%s" is not a list of strings' % key)
            continue
        placed = []
        for row in rows:
            for letter in unicodedata.normalize("NFC", row).split():
                if len(letter) != 1:
                    problems.append('"%s": "%s" is not one letter' % (key, letter))
                elif letter in placed:
                    problems.append('"%s": "%s" has two places' % (key, letter))
                placed.append(letter)
        for letter in letters:
            if letter not in placed:
                problems.append('"%s": no place for "%s"' % (key, letter))
    return problems


def name_problems(letters):
    problems = []
    for letter in letters:
        if not letternames.replace_accents(letter).isascii():
            problems.append('"%s" has no name in the letter-name table: its pictures and sounds cannot be named'
                            % letter)
        if letternames.capital(letter) == letter and letter.upper() != letter:
            problems.append('"%s" has no one-letter capital: its capital tile would show it in lower case' % letter)
    return problems


def glyph_problems(letters, script_font, cursive_font):
    """Missing print glyphs are problems; a cursive letter drawn in print is only reported."""
    import glyphs  # PIL, only for these checks
    script, cursive = glyphs.load(script_font, 100), glyphs.load(cursive_font, 116)
    problems, notes = [], []
    for letter in letters:
        for ch in (letter, letternames.capital(letter)):
            if not glyphs.has_glyph(script, ch):
                problems.append('the print face has no "%s"' % ch)
        if not glyphs.has_glyph(cursive, letter) and glyphs.render_composed(cursive, letter, script) is None:
            notes.append('the cursive face has no "%s": its cursive tile is drawn in print' % letter)
    return problems, notes


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--word-list", required=True)
    parser.add_argument("--keyboards", required=True)
    parser.add_argument("--script-font")
    parser.add_argument("--cursive-font")
    args = parser.parse_args()
    letters = letternames.word_list_letters(letternames.read_word_list(args.word_list))
    letters = sorted(set(letters) | {chr(c) for c in range(ord("a"), ord("z") + 1)})
    try:
        with open(args.keyboards, encoding="utf-8") as f:
            keyboards = json.load(f)
        problems = keyboard_problems(letters, keyboards if isinstance(keyboards, dict) else {})
    except (OSError, ValueError) as e:
        problems = ["cannot read %s: %s" % (args.keyboards, e)]
    problems += name_problems(letters)
    if args.script_font and args.cursive_font:
        more, notes = glyph_problems(letters, args.script_font, args.cursive_font)
        problems += more
        for line in notes:
            print("note: " + line)
    for line in problems:
        print(line)
    print("letters-check: %d letters, %d problem(s)" % (len(letters), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
