#!/usr/bin/env python3
"""French breakdowns for the word list: every letter paired with its sound.

Aligns the letters of a French word with espeak-ng's phonemes for it
(`espeak-ng -v fr --ipa`), choosing the spelling units (single letters, letter
teams, silent letters) that cover both exactly, with the fewest units. A word
espeak-ng gets wrong is mended in overrides.tsv. Standard library only; imports
no game code.
"""

import argparse
import functools
import json
import os
import re
import subprocess
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
OVERRIDES = os.path.join(HERE, "overrides.tsv")
ENGLISH_LIST = os.path.join(HERE, "..", "..", "assets", "data", "wordlist-phonetic-v3.xml")
LANGUAGES = os.path.join(HERE, "..", "..", "assets", "lang", "languages.json")

# Sounds told apart for a five-year-old. espeak-ng's finer vowels fold into the
# ones French classrooms teach: o and ɔ are both "o", a and ɑ both "a", eu of
# feu and of fleur both "ø", un and in both "ɛ̃".
FOLD = {"ɔ": "o", "ɑ": "a", "œ": "ø", "œ̃": "ɛ̃", "ɡ": "g", "r": "ʁ", "ɜ": "ø", "ɐ": "a"}

VOWELS = set("aeiouyàâäéèêëîïôöùûüœ")

# Spelling units: letters -> (label, phoneme sequences it may stand for). A unit
# of two or more letters is a letter team: every letter carries its label.
UNITS = {
    # vowels
    "a": ("a", ["a"]), "à": ("a", ["a"]), "â": ("a", ["a"]),
    "e": ("ə", ["ə"]), "é": ("e", ["e"]), "è": ("ɛ", ["ɛ"]), "ê": ("ɛ", ["ɛ"]), "ë": ("ɛ", ["ɛ"]),
    "i": ("i", ["i"]), "î": ("i", ["i"]), "ï": ("i", ["i"]), "y": ("i", ["i"]),
    "o": ("o", ["o"]), "ô": ("o", ["o"]),
    "u": ("y", ["y"]), "û": ("y", ["y"]), "ù": ("u", ["u"]),
    "ou": ("u", ["u"]), "où": ("u", ["u"]), "oû": ("u", ["u"]),
    "oi": ("wa", ["wa"]), "oî": ("wa", ["wa"]), "oin": ("wɛ̃", ["wɛ̃"]),
    "au": ("o", ["o"]), "eau": ("o", ["o"]),
    "ai": ("ɛ", ["ɛ", "e"]), "aî": ("ɛ", ["ɛ"]), "ei": ("ɛ", ["ɛ"]),
    "eu": ("ø", ["ø", "y"]), "œu": ("ø", ["ø"]), "œ": ("ø", ["ø"]),
    "an": ("ɑ̃", ["ɑ̃"]), "am": ("ɑ̃", ["ɑ̃"]), "en": ("ɑ̃", ["ɑ̃"]), "em": ("ɑ̃", ["ɑ̃"]),
    "on": ("ɔ̃", ["ɔ̃"]), "om": ("ɔ̃", ["ɔ̃"]),
    "in": ("ɛ̃", ["ɛ̃"]), "im": ("ɛ̃", ["ɛ̃"]), "ain": ("ɛ̃", ["ɛ̃"]), "aim": ("ɛ̃", ["ɛ̃"]),
    "ein": ("ɛ̃", ["ɛ̃"]), "un": ("ɛ̃", ["ɛ̃"]), "um": ("ɛ̃", ["ɛ̃"]), "yn": ("ɛ̃", ["ɛ̃"]),
    "ym": ("ɛ̃", ["ɛ̃"]),
    "eil": ("ɛj", ["ɛj"]), "eill": ("ɛj", ["ɛj"]), "ail": ("aj", ["aj"]), "aill": ("aj", ["aj"]),
    "ill": ("ij", ["ij"]), "euil": ("øj", ["øj"]), "euill": ("øj", ["øj"]),
    "œil": ("øj", ["øj"]), "ay": ("ɛj", ["ɛj"]),
    "oo": ("u", ["u"]),
    # consonants
    "b": ("b", ["b"]), "bb": ("b", ["b"]), "c": ("k", ["k"]), "cc": ("k", ["k"]), "ck": ("k", ["k"]),
    "ç": ("s", ["s"]), "ch": ("ʃ", ["ʃ"]), "d": ("d", ["d"]), "dd": ("d", ["d"]),
    "f": ("f", ["f"]), "ff": ("f", ["f"]), "ph": ("f", ["f"]),
    "g": ("g", ["g"]), "gg": ("g", ["g"]), "gu": ("g", ["g"]), "gn": ("ɲ", ["ɲ", "nj"]),
    "j": ("ʒ", ["ʒ"]), "k": ("k", ["k"]), "q": ("k", ["k"]), "qu": ("k", ["k"]),
    "l": ("l", ["l"]), "ll": ("l", ["l"]), "m": ("m", ["m"]), "mm": ("m", ["m"]),
    "n": ("n", ["n"]), "nn": ("n", ["n"]), "p": ("p", ["p"]), "pp": ("p", ["p"]),
    "r": ("ʁ", ["ʁ"]), "rr": ("ʁ", ["ʁ"]), "s": ("s", ["s"]), "ss": ("s", ["s"]), "sc": ("s", ["s"]),
    "t": ("t", ["t"]), "tt": ("t", ["t"]), "th": ("t", ["t"]), "rh": ("ʁ", ["ʁ"]), "sh": ("ʃ", ["ʃ"]), "v": ("v", ["v"]),
    "w": ("w", ["w"]), "x": ("ks", ["ks"]), "z": ("z", ["z"]), "zz": ("z", ["z"]),
}
# Sounds a unit may also make; the unit keeps the label of that sound.
ALSO = {
    "e": ["ɛ", "e"], "i": ["j"], "ï": ["j"], "y": ["j"], "u": ["ɥ"], "ou": ["w"],
    "en": ["ɛ̃"], "c": ["s"], "g": ["ʒ"], "s": ["z"], "t": ["s"], "x": ["gz", "s", "z"],
    "ch": ["k"], "w": ["v"], "ill": ["j"], "qu": ["kw"], "ë": ["e"],
}
# Final teams: only at the end of a word.
FINAL = {"er": ("e", ["e"]), "ez": ("e", ["e"]), "et": ("ɛ", ["ɛ", "e"])}
# Letters that may be silent: e muet and h muet anywhere, these consonants only
# in the silent tail of a word (chat, pieds, souris, loup, prix, riz, cerf).
SILENT_ANYWHERE = {"e", "h"}
SILENT_FINAL = {"t", "d", "s", "p", "x", "z", "c", "g", "f"}
# Teams a French classroom leaves to the end: they hide a glide or join three sounds.
HARD_TEAMS = {"ij", "aj", "ɛj", "øj", "wɛ̃", "tʃ"}


def silent_label(letter):
    return letter + "muet"


def phonemes(ipa):
    """espeak-ng's IPA as a list of folded phonemes (nasal vowels kept whole)."""
    ipa = unicodedata.normalize("NFD", ipa)
    out = []
    for ch in ipa:
        if ch in "ˈˌː -_‿":
            continue
        if ch == "\u0303" and out:
            out[-1] += ch
            continue
        out.append(ch)
    return [FOLD.get(unicodedata.normalize("NFC", p), unicodedata.normalize("NFC", p)) for p in out]


def unit_choices(word, i):
    """(length, label, phoneme lists) of every spelling unit starting at letter i."""
    choices = []
    for n in range(5, 0, -1):
        piece = word[i:i + n]
        if len(piece) < n:
            continue
        sounds = []
        if piece in UNITS:
            label, seqs = UNITS[piece]
            sounds += [(label, s) for s in seqs]
        if piece in FINAL and i + n == len(word):
            label, seqs = FINAL[piece]
            sounds += [(label, s) for s in seqs]
        for s in ALSO.get(piece, []):
            sounds.append((s, s))
        if piece == "ge" and word[i + n:i + n + 1] in ("a", "o", "u"):
            sounds.append(("ʒ", "ʒ"))  # the soft g of pigeon, geai
        for label, seq in sounds:
            choices.append((n, label, phonemes(seq)))
    return choices


def silent_ok(word, i):
    letter = word[i]
    if letter in SILENT_ANYWHERE:
        return True
    return letter in SILENT_FINAL and all(c in SILENT_FINAL | {"e"} for c in word[i:])


def align(word, sounds):
    """The fewest spelling units covering word and sounds; [(letters, label)] or None."""
    n, m = len(word), len(sounds)
    best = {(n, m): (0, None)}

    def solve(i, j):
        if (i, j) in best:
            return best[(i, j)][0]
        best[(i, j)] = (None, None)  # no way yet; guards against reentry
        found = None
        options = []
        for length, label, seq in unit_choices(word, i):
            if sounds[j:j + len(seq)] == seq:
                options.append((i + length, j + len(seq), word[i:i + length], label))
        if i < n and silent_ok(word, i):
            options.append((i + 1, j, word[i], silent_label(word[i])))
        for ni, nj, letters, label in options:
            cost = solve(ni, nj)
            if cost is not None and (found is None or cost + 1 < found[0]):
                found = (cost + 1, (ni, nj, letters, label))
        best[(i, j)] = found if found else (None, None)
        return best[(i, j)][0]

    if solve(0, 0) is None:
        return None
    units, i, j = [], 0, 0
    while (i, j) != (n, m):
        ni, nj, letters, label = best[(i, j)][1]
        units.append((letters, label))
        i, j = ni, nj
    return glide_before_vowel(units)


def glide_before_vowel(units):
    """espeak-ng never writes ɥ: u said as y straight before a vowel (fruit, huit) is ɥ."""
    out = list(units)
    for k in range(len(out) - 1):
        letters, label = out[k]
        if letters == "u" and label == "y" and out[k + 1][0][0] in VOWELS and not out[k + 1][1].endswith("muet"):
            out[k] = (letters, "ɥ")
    return out


def breakdown_string(units):
    """The list's phonetic text: letter, label, ... one pair per letter."""
    pairs = []
    for letters, label in units:
        pairs += [f"{letter},{label}" for letter in letters]
    return ",".join(pairs)


def groups(units):
    seen = []
    for _, label in units:
        if label not in seen:
            seen.append(label)
    return ",".join(seen)


def problem_of(word, units):
    """Why a breakdown cannot stand in the list, or None."""
    for k in range(len(units) - 1):
        if units[k][1] == units[k + 1][1]:
            return f"{units[k][0]} and {units[k + 1][0]} share the label {units[k][1]} and would read as one team"
    return None


@functools.lru_cache(maxsize=None)
def tile_sounds(path=LANGUAGES):
    """letter -> the label its tile says in French, from the languages file."""
    with open(path, encoding="utf-8") as f:
        languages = json.load(f)
    return next(language["tileSounds"] for language in languages if language["code"] == "fr")


def unit_kind(units, k, tiles):
    """What unit k asks of a reader: "own" (its letter's tile sound, a doubled
    letter too), "final-e" (the silent e ending the word), "silent", "other" (one
    letter saying another sound), "team" or "hard" (a team from HARD_TEAMS)."""
    letters, label = units[k]
    if label.endswith("muet"):
        return "final-e" if label == "emuet" and k == len(units) - 1 else "silent"
    if letters == letters[0] * len(letters):
        return "own" if tiles.get(letters[0]) == label else "other"
    return "hard" if label in HARD_TEAMS else "team"


def colour(units, tiles=None):
    """The level of a word as a French classroom orders reading: pink when it
    reads letter by letter (every letter says its tile's sound; a final silent e
    allowed), blue when it adds silent letters or letters that change their sound
    but no letter team, violet with one letter team, green with two teams or one
    of the hard ones (ill, ail, eil, euil, oin, tch)."""
    kinds = [unit_kind(units, k, tiles or tile_sounds()) for k in range(len(units))]
    if set(kinds) <= {"own", "final-e"}:
        return "pink"
    if set(kinds) <= {"own", "final-e", "silent", "other"}:
        return "blue"
    if "hard" in kinds or kinds.count("team") >= 2:
        return "green"
    return "violet"


def read_overrides(path=OVERRIDES):
    """word -> ("ipa" | "breakdown", value, reason)."""
    table = {}
    if not os.path.exists(path):
        return table
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) != 4 or cells[1] not in ("ipa", "breakdown"):
                raise ValueError(f"{path}:{number}: want word, ipa|breakdown, value, reason")
            table[unicodedata.normalize("NFC", cells[0])] = (cells[1], cells[2], cells[3])
    return table


def english_themes(path):
    """picture -> themes of the English word drawn by it."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return {image: theme for image, theme in re.findall(r'image="([^"]+)"[^>]*?theme="([^"]*)"', text)}


def espeak_ipa(word):
    out = subprocess.run(["espeak-ng", "-q", "--ipa", "-v", "fr", word],
                         capture_output=True, text=True, check=True)
    return out.stdout.strip()


def units_from_breakdown(text):
    pieces = text.split(",")
    pairs = list(zip(pieces[0::2], pieces[1::2]))
    units = []
    for letter, label in pairs:
        if units and units[-1][1] == label:
            units[-1] = (units[-1][0] + letter, label)
        else:
            units.append((letter, label))
    return units


def break_down(word, overrides=None, ipa_of=espeak_ipa):
    """(units, source) for a word, source "espeak-ng", "override ipa" or
    "override breakdown"; raises ValueError when nothing fits."""
    word = unicodedata.normalize("NFC", word.strip()).lower()
    overrides = read_overrides() if overrides is None else overrides
    kind, value = (overrides[word][0], overrides[word][1]) if word in overrides else (None, None)
    if kind == "breakdown":
        units = units_from_breakdown(value)
        if "".join(u[0] for u in units) != word:
            raise ValueError(f"{word}: override breakdown spells {''.join(u[0] for u in units)}")
        return units, "override breakdown"
    ipa = value if kind == "ipa" else ipa_of(word)
    if "(" in ipa:
        raise ValueError(f"{word}: espeak-ng reads it as another language (/{ipa}/); add an override")
    units = align(word, phonemes(ipa))
    if units is None:
        raise ValueError(f"{word}: no spelling units fit /{ipa}/; add an override")
    problem = problem_of(word, units)
    if problem:
        raise ValueError(f"{word}: {problem}; add an override")
    return units, "override ipa" if kind else "espeak-ng"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("words", nargs="*", help="French words (lower case)")
    parser.add_argument("--list", help="a TSV of word, picture, themes; prints the word list")
    parser.add_argument("--english", default=ENGLISH_LIST, help="the English list, for the themes of each picture")
    parser.add_argument("--overrides", default=OVERRIDES)
    args = parser.parse_args()
    overrides = read_overrides(args.overrides)
    failed = 0
    if args.list:
        themes = english_themes(args.english)
        with open(args.list, encoding="utf-8") as f:
            rows = [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]
        print('<?xml version="1.0" encoding="UTF-8"?>\n<tamselWords>\n  <wordlist>')
        for row in rows:
            word, image = row[0], row[1]
            theme = row[2] if len(row) > 2 and row[2] else themes.get(image, "autres")
            try:
                units, _ = break_down(word, overrides)
            except ValueError as err:
                print(f"# {err}", file=sys.stderr)
                failed += 1
                continue
            print(f'    <wordEntry word="{word}" color="{colour(units)}" image="{image}" '
                  f'theme="{theme}" groups="{groups(units)}" phonetic="{breakdown_string(units)}"/>')
        print("  </wordlist>\n</tamselWords>")
    for word in args.words:
        try:
            units, source = break_down(word, overrides)
        except ValueError as err:
            print(f"# {err}", file=sys.stderr)
            failed += 1
            continue
        print(f"{word}\t{breakdown_string(units)}\t{groups(units)}\t{colour(units)}\t{source}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
