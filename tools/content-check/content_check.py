#!/usr/bin/env python3
"""Content checker for the shipped word list and the data files beside it.

Owns the rules that the game's content must meet before it ships: breakdown
shape, phonic labels, themes, what the crossword generator needs, agreement
with espeak-ng's pronunciation, and that the data files parse. Standard
library only (PIL for the picture rule); it never imports game code. Every problem
is one line.
"""
import argparse
import hashlib
import json
import os
import plistlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "pictures"))
import pictures  # noqa: E402  (the one reader of a picture source)

FAMILIES = {
    "Consonant::Sounds": "b z y d f g h j k l m n p r s t v dʒ w ks ts".split(),
    "Consonant::Digraphs Sounds": "ʃ θ wh tʃ ŋ ck".split(),
    "Short::Vowel Sounds": "e ʌ æ ɒ ɪ".split(),
    "Long::Vowel Sounds": "eɪ oʊ ii juu aɪ".split(),
    "Other::Vowel Sounds": "aʊ ə ə2 u: ʊ ɔɔ uu ɑɑ ɔɪ ar or er ɜʳ".split(),
    "Silent::Letters": "emuet ghmuet wmuet kmuet bmuet tmuet hmuet".split(),
}
LABEL_FAMILY = {label: fam for fam, labels in FAMILIES.items() for label in labels}
VOWELS = set(FAMILIES["Short::Vowel Sounds"] + FAMILIES["Long::Vowel Sounds"] + FAMILIES["Other::Vowel Sounds"])
SILENT = set(FAMILIES["Silent::Letters"])
R_CONTROLLED = {"ar", "or", "er", "ɜʳ"}
COLOURS = {"pink": 0, "blue": 1, "violet": 2, "green": 3}
THEMES = ["Animals", "Food", "Clothes", "City", "Vehicles", "Games", "House", "Human Body",
          "Colors", "Family", "Christmas", "Nature"]
CATCH_ALL = "autres"
THEME_PICTURES = {"Nature": "sea.png", "Food": "epi.png", "Clothes": "shorts.png", "City": "street.png",
                  "Vehicles": "bus.png", "Games": "de.png", "House": "canape.png", "Animals": "crab.png",
                  "Human Body": "thumb.png", "Colors": "blue.png", "Family": "baby.png", "Christmas": "santa.png"}
# A word picture sits on a pale cream card. A pixel whose colour lies within FAINT (CIE76
# colour difference) of the card's hardly shows on it; a picture that is MOSTLY such pixels,
# with at least RIM_SHARE of its edge such too, fades into the card and needs a dark outline.
CARD = (0xFF, 0xF7, 0xE6)
FAINT = 30
MOSTLY = 0.75
RIM_SHARE = 0.4
SAMPLE = 96  # pictures are measured at this size, enough for shares of pixels
# firstWords: the generator's first words a level offers; crossings: the ways to cross each.
MINIMUMS = {"total": 400, "pink": 120, "blue": 100, "violet": 80, "green": 80, "theme": 8, "firstWords": 5,
            "crossings": 5}

# What espeak-ng may write for each label. Reduced vowels, flaps and syllabic
# consonants are its renderings of the same sounds, so they are accepted.
SOUNDS = {
    "b": ["b"], "d": ["d", "ɾ"], "f": ["f"], "g": ["ɡ"], "h": ["h"], "j": ["dʒ"], "dʒ": ["dʒ"],
    "k": ["k"], "l": ["l", "əl", "l̩"], "m": ["m"], "n": ["n", "n̩", "ŋ"], "p": ["p"], "r": ["ɹ", "r"],
    "s": ["s", "z"], "z": ["z", "s"], "t": ["t", "ɾ", "ʔ"], "v": ["v"], "w": ["w"], "y": ["j"],
    "ʃ": ["ʃ", "ʒ"], "θ": ["θ", "ð"], "wh": ["w", "hw"], "tʃ": ["tʃ"], "ŋ": ["ŋ", "ŋɡ"], "ck": ["k"],
    "ks": ["ks", "ɡz"], "ts": ["ts"],
    "e": ["ɛ", "e"], "ʌ": ["ʌ", "ə", "ɐ"], "æ": ["æ", "a"], "ɒ": ["ɑː", "ɑ", "ɔː", "ɔ", "ɒ"],
    "ɪ": ["ɪ", "ᵻ", "i", "ə"], "eɪ": ["eɪ"], "oʊ": ["oʊ", "əʊ", "oː", "o"], "ii": ["iː", "i", "ɪ"],
    "juu": ["juː", "jʊ", "ju"], "aɪ": ["aɪ"], "aʊ": ["aʊ"], "ə": ["ə", "ɐ", "ᵻ", "ɪ", "ʌ", ""],
    "ə2": ["əl", "l̩"], "u:": ["uː", "u", "ʊ"], "ʊ": ["ʊ"], "ɔɔ": ["ɔː", "ɔ", "ɑː", "ɑ", "oː"],
    "uu": ["uː", "u"], "ɑɑ": ["ɑː", "ɑ", "a"], "ɔɪ": ["ɔɪ"], "ar": ["ɑːɹ", "ɑɹ"],
    "or": ["ɔːɹ", "ɔɹ", "oːɹ", "oɹ"], "er": ["əɹ"], "ɜʳ": ["ɜːɹ", "ɜː"],
}
# The labels a letter may carry on its own (a unit of one letter): the sounds it can make
# alone, and its own silent label when it can be silent.
ALONE = {letter: labels.split() for letter, labels in {
    "a": "eɪ æ ɑɑ ɒ ɔɔ ə ar", "b": "b bmuet", "c": "k s", "d": "d", "e": "e emuet ii ə ɪ ɜʳ er",
    "f": "f", "g": "g dʒ", "h": "h hmuet", "i": "aɪ ii y ə ɜʳ ɪ", "j": "j dʒ", "k": "k kmuet", "l": "l",
    "m": "m", "n": "n ŋ", "o": "oʊ uu ɒ ɔɔ ə ɜʳ ʊ ʌ", "p": "p", "q": "k", "r": "r", "s": "s z ʃ",
    "t": "t tmuet", "u": "juu u: w ə ɜʳ ʌ ʊ", "v": "v", "w": "w wmuet", "x": "ks", "y": "aɪ ii y ɪ",
    "z": "z"}.items()}
# Letter teams of different letters and the labels they may carry; a doubled letter may carry
# what the letter carries alone. Any other team hides a silent letter behind a sound.
TEAMS = {spelling: labels.split() for spelling, labels in {
    "ai": "eɪ e", "au": "ɔɔ", "aw": "ɔɔ", "ay": "eɪ", "ch": "tʃ k", "ck": "ck", "dg": "dʒ",
    "ea": "e ii ɑɑ ɜʳ", "ee": "ii", "ei": "eɪ", "ew": "uu juu", "ey": "ii eɪ", "eye": "aɪ", "gh": "ghmuet",
    "ie": "aɪ ii", "le": "ə2", "ng": "ŋ", "oa": "oʊ ɔɔ", "oe": "uu oʊ", "oi": "ɔɪ", "oo": "uu ɔɔ ʊ",
    "ou": "aʊ ɔɔ", "ow": "aʊ oʊ", "oy": "ɔɪ", "ph": "f", "sh": "ʃ", "tch": "tʃ", "th": "θ", "ue": "uu",
    "ui": "uu", "wh": "wh", "zz": "ts"}.items()}


class Rules:
    """What one language's word list must meet: its labels and their families, the
    letters its tiles spell, which sound a letter may make alone, its minimums and
    its first word."""

    def __init__(self, code, label_family, letters, letters_text, letter_sounds, minimums, first_word,
                 rcontrolled):
        self.code = code
        self.label_family = label_family
        self.letters = letters
        self.letters_text = letters_text
        self.letter_sounds = letter_sounds
        self.minimums = minimums
        self.first_word = first_word
        self.rcontrolled = rcontrolled


def split_list(text):
    return [p for p in text.split(",") if p]


def distinct(labels):
    seen = []
    for label in labels:
        if label not in seen:
            seen.append(label)
    return seen


class Entry:
    def __init__(self, attrs, index):
        self.index = index
        self.word = attrs.get("word", "")
        self.color = attrs.get("color", "")
        self.image = attrs.get("image", "")
        self.theme = attrs.get("theme", "")
        self.groups = attrs.get("groups", "")
        self.groups_rc = attrs.get("groups-rcontrolled", "")
        self.phonetic = attrs.get("phonetic", "").strip()
        self.phonetic_rc = attrs.get("phonetic-rcontrolled", "")
        pieces = split_list(self.phonetic)
        self.letters, self.labels = pieces[0::2], pieces[1::2]
        self.odd = len(pieces) % 2 == 1
        rc = split_list(self.phonetic_rc)
        self.rc_letters, self.rc_labels = rc[0::2], rc[1::2]
        self.rc_odd = len(rc) % 2 == 1

    @property
    def level(self):
        return COLOURS.get(self.color, -1)

    def length(self):
        return len(self.word)


def read_word_list(path, problems):
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as err:
        problems.append(f"{path}: cannot read the word list: {err}")
        return []
    wordlist = root.find("wordlist")
    if wordlist is None:
        problems.append(f"{path}: no wordlist element")
        return []
    return [Entry(e.attrib, i) for i, e in enumerate(wordlist) if e.tag == "wordEntry"]


def check_breakdown(e, problems, rules):
    where = f"word {e.word!r}"
    if not e.word:
        problems.append(f"entry {e.index}: empty word")
        return
    if e.odd:
        problems.append(f"{where}: phonetic has an odd number of pieces")
    if "".join(e.letters) != e.word:
        problems.append(f"{where}: letter parts {''.join(e.letters)!r} do not spell the word")
    if not all(c in rules.letters for c in e.word):
        problems.append(f"{where}: the alphabet tiles spell only the letters {rules.letters_text}")
    if any(len(part) != 1 for part in e.letters):
        problems.append(f"{where}: every letter part must be exactly one letter")
    unknown = [label for label in e.labels + e.rc_labels if label not in rules.label_family]
    if unknown:
        problems.append(f"{where}: labels outside the families: {','.join(distinct(unknown))}")
    if not rules.rcontrolled and (e.phonetic_rc or e.groups_rc):
        problems.append(f"{where}: R-controlled breakdowns mean nothing in this language")
    elif e.phonetic_rc:
        check_rcontrolled(e, where, problems)
    elif e.groups_rc:
        problems.append(f"{where}: groups-rcontrolled without phonetic-rcontrolled")
    rules.letter_sounds(e.letters, e.labels, where, problems)
    check_comma_list(e.groups, f"{where}: groups", problems)
    if split_list(e.groups) != distinct(e.labels):
        problems.append(f"{where}: groups {e.groups!r} differ from the breakdown's labels {','.join(distinct(e.labels))!r}")


def letter_units(letters, labels):
    """Runs of equal labels merged: (letters, label), silent letters kept."""
    units = []
    for letter, label in zip(letters, labels):
        if units and units[-1][1] == label:
            units[-1] = (units[-1][0] + letter, label)
        else:
            units.append((letter, label))
    return units


def check_letter_sounds(letters, labels, where, problems):
    """Each letter or letter team carries a sound it can make, a silent letter its silent label."""
    for unit, label in letter_units(letters, labels):
        if label not in LABEL_FAMILY:
            continue
        if len(unit) == 1 or unit == unit[0] * len(unit):
            if label not in ALONE.get(unit[0], []) and label not in TEAMS.get(unit, []):
                kind = "a silent label not its own" if label in SILENT else "a sound it cannot make alone"
                problems.append(f"{where}: letter {unit[0]} labelled {label}, {kind}")
        elif label not in TEAMS.get(unit, []):
            problems.append(f"{where}: letters {unit} share the label {label}, which no team spelt {unit} "
                            f"says; label a silent letter with its silent label")


def read_alone(path, problems):
    """letter -> the labels it may carry on its own, from a language's letters file."""
    return {row[0]: row[1].split() for row in read_tsv(path, 2, problems)}


def alone_letter_sounds(alone):
    """A letter alone (or doubled) says a sound it can make; a silent label is its own letter's."""
    def check(letters, labels, where, problems):
        for unit, label in letter_units(letters, labels):
            if label.endswith("muet"):
                if any(letter != label[:-len("muet")] for letter in unit):
                    problems.append(f"{where}: letters {unit} labelled {label}, a silent label not their own")
            elif unit == unit[0] * len(unit) and label not in alone.get(unit[0], []):
                problems.append(f"{where}: letter {unit[0]} labelled {label}, a sound it cannot make alone")
    return check


def check_rcontrolled(e, where, problems):
    if e.rc_odd:
        problems.append(f"{where}: phonetic-rcontrolled has an odd number of pieces")
    if e.rc_letters != e.letters or len(e.rc_labels) != len(e.labels):
        problems.append(f"{where}: R-controlled breakdown has other letters or another count")
        return
    changed = [i for i, (a, b) in enumerate(zip(e.labels, e.rc_labels)) if a != b]
    if not any(label in R_CONTROLLED for label in e.rc_labels) or not changed:
        problems.append(f"{where}: R-controlled breakdown names no r-controlled vowel")
    for i in changed:
        if e.rc_labels[i] not in R_CONTROLLED or not (e.labels[i] in VOWELS or e.labels[i] == "r"):
            problems.append(f"{where}: R-controlled label {e.rc_labels[i]} at letter {i + 1} replaces {e.labels[i]}")
    check_comma_list(e.groups_rc, f"{where}: groups-rcontrolled", problems)
    if split_list(e.groups_rc) != distinct(e.rc_labels):
        problems.append(f"{where}: groups-rcontrolled differ from the R-controlled labels")


def check_comma_list(text, where, problems):
    pieces = text.split(",")
    if not text or any(not p or p != p.strip() for p in pieces):
        problems.append(f"{where}: {text!r} is not a comma list without spaces")


def check_entries(entries, sources, problems, rules):
    images = {}
    for e in entries:
        check_breakdown(e, problems, rules)
        if e.color not in COLOURS:
            problems.append(f"word {e.word!r}: colour {e.color!r} is not one of {', '.join(COLOURS)}")
        check_comma_list(e.theme, f"word {e.word!r}: theme", problems)
        for t in split_list(e.theme):
            if t not in THEMES and t != CATCH_ALL:
                problems.append(f"word {e.word!r}: unknown theme {t!r}")
        if not e.image.endswith(".png"):
            problems.append(f"word {e.word!r}: image {e.image!r} is not a PNG name")
        elif e.image not in sources:
            problems.append(f"word {e.word!r}: image {e.image} has no line in sources.tsv")
        if e.image in images:
            problems.append(f"word {e.word!r}: image {e.image} already used by {images[e.image]!r}")
        images[e.image] = e.word
    seen = set()
    for e in entries:
        if e.word in seen:
            problems.append(f"word {e.word!r}: listed twice")
        seen.add(e.word)


def check_look_alikes(path, entries, problems):
    """Each look-alike group names words of the list, each word in one group only."""
    words = {e.word for e in entries}
    grouped = set()
    try:
        with open(path, encoding="utf-8") as f:
            lines = [line.strip() for line in f]
    except OSError as err:
        problems.append(f"{path}: {err}")
        return
    for n, line in enumerate(lines, 1):
        if not line or line.startswith("#"):
            continue
        group = split_list(line)
        if len(group) < 2 or any(w != w.strip() for w in group):
            problems.append(f"data/lookalikes.txt:{n}: {line!r} is not a comma list of two words or more")
        for w in group:
            if w not in words:
                problems.append(f"data/lookalikes.txt:{n}: {w!r} is no word of the word list")
            elif w in grouped:
                problems.append(f"data/lookalikes.txt:{n}: {w!r} is in two groups")
            grouped.add(w)


def check_amounts(entries, problems, minimums=MINIMUMS):
    if len(entries) < minimums["total"]:
        problems.append(f"word list: {len(entries)} words, at least {minimums['total']} needed")
    for colour in COLOURS:
        n = sum(e.color == colour for e in entries)
        if n < minimums[colour]:
            problems.append(f"colour {colour}: {n} words, at least {minimums[colour]} needed")
    for theme in THEMES + [CATCH_ALL]:
        n = sum(theme in split_list(e.theme) for e in entries)
        need = minimums["theme"] if theme != CATCH_ALL else 1
        if n < need:
            problems.append(f"theme {theme}: {n} words, at least {need} needed")


def check_theme_pictures(images, problems, drawn="word's image"):
    for theme, picture in THEME_PICTURES.items():
        if picture not in images:
            problems.append(f"theme {theme}: its picture {picture} is no {drawn}")


def crossings(target, candidates):
    """(word, rows) of each word of at most 4 letters that can cross row 3 with `target`;
    rows are its possible first rows, in the order the generator tries them."""
    out = []
    for w in candidates:
        rows = [3 - k for k in range(min(w.length(), 3)) if w.word[k] == target] if w.length() <= 4 else []
        if rows:
            out.append((w, rows))
    return out


def third_fits(w2, y2, w3, rows):
    """Whether the generator places w3 beside w2 (first row y2). It gives up on w3 at the
    first row that spans over 4 rows, and any row before that is a fit: so the first decides."""
    y3 = rows[0]
    return max(y2 + w2.length(), y3 + w3.length()) - min(y2, y3) <= 4


def check_generator(entries, problems, first_word, minimums=MINIMUMS):
    """Every first word of every level game must have crossing words to spare."""
    need, spare = minimums["firstWords"], minimums["crossings"]
    words = [e for e in entries if e.level >= 0]
    if not any(e.word == first_word and e.color == "pink" for e in words):
        problems.append(f"generator: the first game needs a pink word \"{first_word}\" (the language's firstWord)")
    pink_blue = [e for e in words if e.color in ("pink", "blue")]
    for level in COLOURS.values():
        firsts = [e for e in words if e.level == level and 3 <= e.length() <= 6]
        if len(firsts) < need:
            problems.append(f"generator: level {level} has {len(firsts)} one-word candidates of 3-6 letters")
    # Crossing words are drawn from all but the last entry of the candidate list.
    for level, pool in ((1, pink_blue[:-1]), (3, words[:-1])):
        by_letter = {}
        firsts = [e for e in words if e.level == level and 4 <= e.length() <= 6]
        if len(firsts) < need:
            problems.append(f"generator: level {level} has {len(firsts)} first words of 4-6 letters")
        for first in firsts:
            def placed(letter):
                if letter not in by_letter:
                    by_letter[letter] = crossings(letter, pool)
                return [(w, rows) for w, rows in by_letter[letter] if w.word != first.word]
            seconds = placed(first.word[1])
            if level == 1:
                n = len({w.word for w, _ in seconds})
            else:
                thirds = placed(first.word[3])
                # the last matching row of the second word is the one kept
                n = len({(w2.word, w3.word) for w2, rows2 in seconds for w3, rows3 in thirds
                         if w3.word != w2.word and third_fits(w2, rows2[-1], w3, rows3)})
            if n < spare:
                problems.append(f"generator: level {level} first word {first.word!r} has {n} crossing choices, "
                                f"at least {spare} needed")


def ipa_of(word):
    out = subprocess.run(["espeak-ng", "-q", "--ipa", "-v", "en-us", word],
                         capture_output=True, text=True, check=True).stdout
    return "".join(c for c in out.strip() if c not in "ˈˌ_ \n")


def normalise_ipa(ipa):
    # r-coloured vowels are written as vowel + r so both breakdowns can match them
    ipa = ipa.replace("ɚ", "əɹ")
    out = []
    for i, c in enumerate(ipa):
        out.append(c)
        if c == "ː" and i > 0 and ipa[i - 1] == "ɜ" and not ipa[i + 1:i + 2] == "ɹ":
            out.append("ɹ")
    return "".join(out)


def sound_units(letters, labels):
    """Runs of equal labels merged, silent letters dropped: (letters, label)."""
    return [u for u in letter_units(letters, labels) if u[1] not in SILENT]


def sounds_match(units, ipa):
    reach = {0}
    for _, label in units:
        options = SOUNDS.get(label, [])
        reach = {pos + len(o) for pos in reach for o in options if ipa.startswith(o, pos)}
        if not reach:
            return False
    return len(ipa) in reach


def check_pronunciation(entries, allowed, problems, warnings):
    try:
        with ThreadPoolExecutor(max_workers=8) as pool:
            ipas = list(pool.map(ipa_of, [e.word for e in entries]))
    except (OSError, subprocess.CalledProcessError) as err:
        problems.append(f"espeak-ng: cannot run it ({err}); install espeak-ng or pass --no-espeak")
        return
    for e, raw in zip(entries, ipas):
        ipa = normalise_ipa(raw)
        disagree = [name for name, letters, labels in (("phonetic", e.letters, e.labels),
                                                       ("phonetic-rcontrolled", e.rc_letters, e.rc_labels))
                    if labels and not sounds_match(sound_units(letters, labels), ipa)]
        needs_rc = any(s in raw for s in ("ɑːɹ", "ɔːɹ", "oːɹ", "ɜː", "ɚ"))
        if needs_rc and not e.phonetic_rc:
            disagree.append("no R-controlled breakdown for an r-controlled vowel")
        if disagree and e.word not in allowed:
            problems.append(f"word {e.word!r}: espeak-ng says /{raw}/, disagrees with {', '.join(disagree)}")
        elif not disagree and e.word in allowed:
            warnings.append(f"word {e.word!r}: allowed disagreement no longer occurs (/{raw}/)")


def plain_sound(ipa):
    """IPA without stress and length marks, r and ɝ in one spelling, a breath after a vowel dropped."""
    ipa = "".join(c for c in ipa if c not in "ˈˌː").replace("r", "ɹ").replace("ɝ", "ɜ")
    return ipa[:-1] if len(ipa) > 1 and ipa.endswith("h") else ipa


def check_label_speech(rows, problems):
    """The speech text of each label must make espeak-ng say the label's own sound."""
    spoken = [r for r in rows if r[0] not in SILENT]
    try:
        with ThreadPoolExecutor(max_workers=8) as pool:
            said = list(pool.map(ipa_of, [r[6] for r in spoken]))
    except (OSError, subprocess.CalledProcessError) as err:
        problems.append(f"espeak-ng: cannot run it ({err})")
        return
    for row, ipa in zip(spoken, said):
        if plain_sound(ipa) != plain_sound(row[2]):
            problems.append(f"labels.tsv: {row[6]} makes espeak-ng say /{ipa}/, not /{row[2]}/ for label {row[0]}")


def read_tsv(path, columns, problems):
    rows = []
    try:
        with open(path, encoding="utf-8") as f:
            for n, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                cells = line.split("\t")
                if len(cells) != columns:
                    problems.append(f"{path}:{n}: {len(cells)} columns, {columns} expected")
                    continue
                rows.append(cells)
    except OSError as err:
        problems.append(f"{path}: {err}")
    return rows


def check_sources(rows, entries, emoji_dir, problems):
    words = {e.image: e.word for e in entries}
    listed = [r[0] for r in rows]
    for image in sorted({i for i in listed if listed.count(i) > 1}):
        problems.append(f"sources.tsv: {image} has more than one line")
    drawn = {}
    for image, source, word in rows:
        drawing = source.split("+")[0]
        if drawing in drawn:
            problems.append(f"sources.tsv: {image} ({word}) is drawn from {drawing}, as {drawn[drawing]} is; "
                            f"give each word its own picture")
        drawn.setdefault(drawing, f"{image} ({word})")
    for image, source, word in rows:
        if words.get(image, word) != word:
            problems.append(f"sources.tsv: {image} names {word!r}, the word list {words[image]!r}")
        parsed = pictures.parse_source(source)
        if not parsed:
            problems.append(f"sources.tsv: {image}: {source!r} is neither an emoji stem nor an own SVG drawing")
        elif parsed[0] and emoji_dir and not os.path.isfile(os.path.join(emoji_dir, parsed[0] + ".svg")):
            problems.append(f"sources.tsv: {image}: no emoji file {parsed[0]}.svg")


def lab(rgb):
    """CIE L*a*b* of an sRGB colour (D65)."""
    def linear(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(v) for v in rgb[:3])
    xyz = ((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, 0.2126 * r + 0.7152 * g + 0.0722 * b,
           (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883)
    fx, fy, fz = (t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116 for t in xyz)
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def faint_shares(path):
    """(share of the visible pixels that hardly show on the card, the same share of its rim)."""
    from PIL import Image  # only the picture rules need it
    picture = Image.open(path).convert("RGBA").resize((SAMPLE, SAMPLE))
    card = lab(CARD)
    px = picture.load()
    visible = faint = rim = rim_faint = 0
    for y in range(SAMPLE):
        for x in range(SAMPLE):
            colour = px[x, y]
            if colour[3] < 128:
                continue
            near = sum((a - b) ** 2 for a, b in zip(lab(colour), card)) < FAINT ** 2
            visible += 1
            faint += near
            # the rim: visible pixels beside a transparent one, where a picture meets the card
            if any(not (0 <= x + dx < SAMPLE and 0 <= y + dy < SAMPLE) or px[x + dx, y + dy][3] < 128
                   for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                rim += 1
                rim_faint += near
    return faint / max(1, visible), rim_faint / max(1, rim)


def check_picture_contrast(picture_dir, rows, problems):
    """A picture mostly as pale as the card it sits on must carry a dark outline; no two words
    may show the same picture."""
    seen = {}
    for image, _, word in rows:
        path = os.path.join(picture_dir, image)
        if not os.path.isfile(path):
            continue
        with open(path, "rb") as f:
            digest = hashlib.sha1(f.read()).hexdigest()
        if digest in seen:
            problems.append(f"picture {image} ({word}): the same picture as {seen[digest]}; give each word its own")
        seen.setdefault(digest, f"{image} ({word})")
        share, rim = faint_shares(path)
        if share >= MOSTLY and rim >= RIM_SHARE:
            problems.append(f"picture {image} ({word}): {share:.0%} of it and {rim:.0%} of its edge hardly show "
                            f"on the card; give its source +outline")


def check_labels_table(rows, problems):
    listed = [r[0] for r in rows]
    for label in LABEL_FAMILY:
        if label not in listed:
            problems.append(f"labels.tsv: label {label} has no row")
    for label, family, ipa, example, description, how, say in rows:
        if LABEL_FAMILY.get(label) != family:
            problems.append(f"labels.tsv: label {label} is not in family {family!r}")
        if not (ipa and example and description and how) or (label not in SILENT and not say):
            problems.append(f"labels.tsv: label {label} has an empty cell")


MODEL_SETTINGS = {key: bool for key in (
    "audioPhonics", "audioWords", "audioOnWordLetters", "backgroundAudioGame", "backgroundAudioHomePage",
    "forceWordLetterOrderKey", "interactAfterCompletionKey", "parentLockSettingsKey", "showAlphabet", "showFocus",
    "showLevel1", "showLevel2", "showLevel3", "showLevel4", "showOnlyUsefullLettersKey", "showThemes",
    "showSolutionKey", "useDigraphKey", "alternateLPhonics", "alternateRPhonics", "audioPhonicForQ",
    "rControlledKey", "frenchUseQwertyNotAzerty")}
MODEL_SETTINGS["animationTimeKey"] = int
GAME_SETTINGS = {"letterType": int, "layoutType": int, "parentsCheckForReports": bool, "previousWords": str,
                 "sessionNumber": int, "shouldHaveRateAlert": bool, "hasShowAutoHelpforVoView": bool,
                 "hasShowAutoHelpforAlphabet": bool, "userPreviousVersionKey": int}
WEB_PAGE = "QoAppSettingsWebViewController"
HELP_PARTS = {"premium": "[[TEXT_VERSION_PAID]]", "feedback": "[[TEXT_FEEDBACK]]",
              "privacy": "[[TEXT_PRIVACY]]", "fb": "[[TEXT_FACEBOOK]]"}


def load_plist(path, problems):
    try:
        with open(path, "rb") as f:
            return plistlib.load(f)
    except Exception as err:  # any parse failure is one problem line
        problems.append(f"{path}: does not parse: {err}")
        return None


def check_types(where, values, wanted, problems):
    for key, kind in wanted.items():
        if key not in values:
            problems.append(f"{where}: missing key {key}")
        elif type(values[key]) is not kind:
            problems.append(f"{where}: {key} is {type(values[key]).__name__}, {kind.__name__} expected")


def schema_entries(assets, problems):
    """Entries of the root schema and every child page it reaches, and the web pages named."""
    entries, pages, todo, seen = [], [], ["QoSettings"], set()
    while todo:
        name = todo.pop()
        if name in seen:
            continue
        seen.add(name)
        root = load_plist(os.path.join(assets, "settings", name + ".plist"), problems)
        rows = root.get("PreferenceSpecifiers") if isinstance(root, dict) else None
        if not isinstance(rows, list):
            problems.append(f"settings/{name}.plist: no PreferenceSpecifiers list")
            continue
        for e in rows:
            entries.append(e)
            if e.get("Type") == "PSChildPaneSpecifier":
                (pages if e.get("QoViewControllerClass") == WEB_PAGE else todo).append(e.get("File", ""))
    return entries, pages


def language_codes(assets, problems):
    """The codes of lang/languages.json (the choices of a language row)."""
    try:
        with open(os.path.join(assets, "lang", "languages.json"), encoding="utf-8") as f:
            return [lang.get("code") for lang in json.load(f)]
    except (OSError, ValueError, AttributeError) as err:
        problems.append(f"lang/languages.json: {err}")
        return []


def check_settings(assets, problems):
    entries, pages = schema_entries(assets, problems)
    defaults = load_plist(os.path.join(assets, "settings", "QoSettings-defaultValues.plist"), problems) or {}
    keyed = {e["Key"]: e for e in entries if "Key" in e}
    for key, e in keyed.items():
        if key not in defaults:
            problems.append(f"settings: {key} has no default value")
        elif "DefaultValue" in e and e["DefaultValue"] != defaults[key]:
            problems.append(f"settings: {key} defaults to {defaults[key]!r} but its entry shows {e['DefaultValue']!r}")
        if e.get("Type") == "PSMultiValueSpecifier" and e.get("ValuesFrom") == "languages":
            codes = language_codes(assets, problems)
            if defaults.get(key) != "" and defaults.get(key) not in codes:
                problems.append(f"settings: choice {key} defaults to a language not in lang/languages.json")
        elif e.get("Type") == "PSMultiValueSpecifier":
            if len(e.get("Values", [])) != len(e.get("Titles", [])) or not e.get("Values"):
                problems.append(f"settings: choice {key} needs as many titles as values")
            elif defaults.get(key) not in e["Values"]:
                problems.append(f"settings: choice {key} defaults to a value it does not offer")
    for key in defaults:
        if key not in keyed:
            problems.append(f"settings: default {key} belongs to no schema entry")
    check_types("settings/QoSettings-defaultValues.plist", defaults, MODEL_SETTINGS, problems)
    for page in pages:
        if not os.path.isfile(os.path.join(assets, "pages", page)):
            problems.append(f"settings: web page {page} is not in pages/")


# The sounds page describes each language's own sounds; every other French page
# says what its English page says, so it has as many headings, paragraphs,
# list items and terms: an item added in English alone shows here.
PAGE_BLOCKS = ("h1", "h2", "p", "li", "dt", "dd")
PAGES_OF_THEIR_OWN = ("phonics-",)


def check_page_pairs(folder, names, problems):
    for name in names:
        if not name.endswith(("-en.html", "-EN.html")) or name.startswith(PAGES_OF_THEIR_OWN):
            continue
        french = name[:-len("en.html")] + ("fr.html" if name.endswith("-en.html") else "FR.html")
        if french not in names:
            continue
        counts = []
        for page in (name, french):
            with open(os.path.join(folder, page), encoding="utf-8") as f:
                text = f.read()
            counts.append([len(re.findall(r"<%s\b" % tag, text)) for tag in PAGE_BLOCKS])
        for tag, en, fr in zip(PAGE_BLOCKS, *counts):
            if en != fr:
                problems.append(f"pages: {french} has {fr} <{tag}> where {name} has {en}")


def check_pages(assets, problems):
    folder = os.path.join(assets, "pages")
    try:
        names = sorted(os.listdir(folder))
    except OSError as err:
        problems.append(f"pages: {err}")
        return
    for name in names:
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            text = f.read().lower()
        if "<script" in text or "javascript:" in text:
            problems.append(f"pages/{name}: pages carry no scripts")
    # a page the settings open in English is opened in French under the -fr name
    for name in names:
        if name.endswith("-en.html") and name[:-len("en.html")] + "fr.html" not in names:
            problems.append(f"pages: {name} has no French page {name[:-len('en.html')]}fr.html")
    check_page_pairs(folder, names, problems)
    for base in ("faq-forparents-base-EN.html", "faq-forparents-base-FR.html"):
        if base not in names:
            problems.append(f"pages: no {base}")
            continue
        with open(os.path.join(folder, base), encoding="utf-8") as f:
            text = f.read()
        for part, mark in HELP_PARTS.items():
            if mark not in text:
                problems.append(f"pages/{base}: placeholder {mark} missing")
            if base.replace("base", part) not in names:
                problems.append(f"pages: part file {base.replace('base', part)} missing")


def check_data_files(assets, problems, version=None):
    try:
        with open(os.path.join(assets, "lang", "en.json"), encoding="utf-8") as f:
            table = json.load(f)
        if not isinstance(table, dict) or not all(isinstance(v, str) for v in table.values()):
            problems.append("lang/en.json: not a flat object of texts")
        elif CATCH_ALL not in table:
            problems.append(f"lang/en.json: no text for the theme {CATCH_ALL}")
    except (OSError, ValueError) as err:
        problems.append(f"lang/en.json: {err}")
    game = load_plist(os.path.join(assets, "data", "userData.plist"), problems)
    if game is not None:
        check_types("data/userData.plist", game, GAME_SETTINGS, problems)
    check_settings(assets, problems)
    check_pages(assets, problems)
    try:
        users = ET.parse(os.path.join(assets, "data", "users.xml")).getroot().findall("User")
        if not any(u.get("id") == "0" and u.get("name") for u in users):
            problems.append("data/users.xml: no named root user with id 0")
        reports = ET.parse(os.path.join(assets, "data", "reports-default.xml")).getroot()
        if len(reports):
            problems.append("data/reports-default.xml: the default report holds results")
    except (OSError, ET.ParseError) as err:
        problems.append(f"data: {err}")
    if version is not None:
        try:
            with open(os.path.join(assets, "base", "version.txt"), encoding="utf-8") as f:
                shipped = f.read().replace("\n", "")
        except OSError as err:
            shipped = f"({err})"
        if shipped != version:
            problems.append(f"base/version.txt: {shipped!r}, the project version is {version!r}")


def read_allowed(path, problems):
    return {row[0]: row[1] for row in read_tsv(path, 2, problems) if row[1].strip()}


def read_languages(assets, problems):
    """code -> entry of lang/languages.json."""
    try:
        with open(os.path.join(assets, "lang", "languages.json"), encoding="utf-8") as f:
            languages = json.load(f)
    except (OSError, ValueError) as err:
        problems.append(f"lang/languages.json: {err}")
        return {}
    if not isinstance(languages, list):
        problems.append("lang/languages.json: not a list of languages")
        return {}
    return {lang.get("code"): lang for lang in languages if isinstance(lang, dict)}


def first_word_of(languages, code, problems):
    word = languages.get(code, {}).get("firstWord", "")
    if not word:
        problems.append(f"lang/languages.json: no firstWord for {code!r}")
    return word


def read_texts(assets, code, problems):
    try:
        with open(os.path.join(assets, "lang", code + ".json"), encoding="utf-8") as f:
            table = json.load(f)
    except (OSError, ValueError) as err:
        problems.append(f"lang/{code}.json: {err}")
        return {}
    if not isinstance(table, dict) or not all(isinstance(v, str) for v in table.values()):
        problems.append(f"lang/{code}.json: not a flat object of texts")
        return {}
    return table


def check_language_labels(code, rows, entries, texts, tiles, problems):
    """Every label the list or a tile uses has a row; a row's family and description have a
    text for parents that shows no phonetic symbol; its example is a word of the list with its sound."""
    where = f"labels-{code}.tsv"
    listed = [r[0] for r in rows]
    for label in sorted({label for label in listed if listed.count(label) > 1}):
        problems.append(f"{where}: label {label} has more than one row")
    used = distinct([label for e in entries for label in e.labels])
    for label in used + [t for t in tiles.values() if t not in used]:
        if label not in listed:
            problems.append(f"{where}: label {label} has no row")
    words = {e.word: e for e in entries}
    symbols = {c for label in listed for c in label if not c.isascii() and c not in tiles}
    for label, family, ipa, example, description in rows:
        if not (label and family and ipa and example and description):
            problems.append(f"{where}: label {label} has an empty cell")
        for key in (family, description):
            shown = texts.get(key)
            if shown is None:
                problems.append(f"{where}: {key!r} (label {label}) has no text in lang/{code}.json")
            elif any(c in symbols for c in shown):
                problems.append(f"lang/{code}.json: the text of {key!r} shows parents a phonetic symbol: {shown!r}")
        if example not in words or label not in words[example].labels:
            problems.append(f"{where}: label {label}: its example {example!r} is no word of the list with that sound")


def check_language_texts(code, texts, clusters, tiles, problems):
    for theme in THEMES + [CATCH_ALL]:
        if theme not in texts:
            problems.append(f"lang/{code}.json: no text for the theme {theme}")
    for kind, line in clusters:
        if kind not in ("vowel", "consonant"):
            problems.append(f"clusters-{code}.tsv: unknown kind {kind!r}")
        for cluster in line.split():
            if not all(c in tiles for c in cluster):
                problems.append(f"clusters-{code}.tsv: {cluster!r} is not spelt with the language's tiles")


def minimums_of(languages, code, problems):
    minimums = languages.get(code, {}).get("minimums")
    if not isinstance(minimums, dict) or not all(isinstance(minimums.get(k), int) for k in MINIMUMS):
        problems.append(f"lang/languages.json: {code!r} needs minimums, a whole number each of {', '.join(MINIMUMS)}")
        return None
    return minimums


def run_language(assets, code, problems, lang_dir=None):
    """The checks of a language other than English, from its data alone: its entry of the
    languages file (tiles, first word, minimums), its labels, letters and clusters in
    phonics/, its texts, and its list in data-<code>/. With lang_dir, the language's
    files come from there (its list in data/, as a language's folder is built) and only
    the shared pictures from assets."""
    own = lang_dir or assets
    languages = read_languages(own, problems)
    if code not in languages:
        problems.append(f"lang/languages.json: no language {code!r}")
        return
    tiles = languages[code].get("tileSounds") or {}
    if not tiles:
        problems.append(f"lang/languages.json: no tileSounds for {code!r}")
    rows = read_tsv(os.path.join(own, "phonics", f"labels-{code}.tsv"), 5, problems)
    alone = read_alone(os.path.join(own, "phonics", f"letters-{code}.tsv"), problems)
    minimums = minimums_of(languages, code, problems)
    rules = Rules(code, {r[0]: r[1] for r in rows}, set(tiles), f"of the {code} tiles", alone_letter_sounds(alone),
                  minimums, first_word_of(languages, code, problems), rcontrolled=False)
    folder = os.path.join(lang_dir, "data") if lang_dir else os.path.join(assets, f"data-{code}")
    entries = read_word_list(os.path.join(folder, "wordlist-phonetic-v3.xml"), problems)
    sources = read_tsv(os.path.join(assets, "pictures", "sources.tsv"), 3, problems)
    allow = os.path.join(HERE, f"letters-allow-{code}.tsv")
    exceptions = read_allowed(allow, problems) if os.path.exists(allow) else {}
    check_entries(entries, {r[0] for r in sources}, problems, rules)
    for word in exceptions:
        if word not in {e.word for e in entries}:
            problems.append(f"letters-allow-{code}.tsv: {word!r} is no word of the list")
    problems[:] = [p for p in problems if not any(p.startswith(f"word {w!r}: letter") for w in exceptions)]
    # the pictures are shared: a theme's picture is drawn whichever list names it
    check_theme_pictures({r[0] for r in sources}, problems, "picture of pictures/sources.tsv")
    if minimums:
        check_amounts(entries, problems, minimums)
        check_generator(entries, problems, rules.first_word, minimums)
    if os.path.exists(os.path.join(folder, "lookalikes.txt")):
        check_look_alikes(os.path.join(folder, "lookalikes.txt"), entries, problems)
    texts = read_texts(own, code, problems)
    check_language_labels(code, rows, entries, texts, tiles, problems)
    clusters = read_tsv(os.path.join(own, "phonics", f"clusters-{code}.tsv"), 2, problems)
    check_language_texts(code, texts, clusters, tiles, problems)


def run(assets, emoji_dir=None, espeak=True, allow=None, word_list=None, version=None, picture_dir=None, lang="en",
        lang_dir=None):
    """All checks; returns (problems, warnings) as lists of lines."""
    problems, warnings = [], []
    if lang != "en":
        run_language(assets, lang, problems, lang_dir)
        return problems, warnings
    if emoji_dir and not os.path.isdir(emoji_dir):
        warnings.append(f"no emoji folder {emoji_dir} (not fetched yet?): emoji files not checked")
        emoji_dir = None
    entries = read_word_list(word_list or os.path.join(assets, "data", "wordlist-phonetic-v3.xml"), problems)
    sources = read_tsv(os.path.join(assets, "pictures", "sources.tsv"), 3, problems)
    rules = Rules("en", LABEL_FAMILY, set("abcdefghijklmnopqrstuvwxyz"), "a to z", check_letter_sounds, MINIMUMS,
                  first_word_of(read_languages(assets, problems), "en", problems), rcontrolled=True)
    check_entries(entries, {r[0] for r in sources}, problems, rules)
    check_amounts(entries, problems)
    check_theme_pictures({e.image for e in entries}, problems)
    check_generator(entries, problems, rules.first_word)
    check_look_alikes(os.path.join(assets, "data", "lookalikes.txt"), entries, problems)
    check_sources(sources, entries, emoji_dir, problems)
    if picture_dir:
        check_picture_contrast(picture_dir, sources, problems)
    labels = read_tsv(os.path.join(assets, "phonics", "labels.tsv"), 7, problems)
    check_labels_table(labels, problems)
    check_data_files(assets, problems, version)
    if espeak:
        check_label_speech(labels, problems)
        allow = allow or os.path.join(os.path.dirname(os.path.abspath(__file__)), "espeak-allow.tsv")
        check_pronunciation(entries, read_allowed(allow, problems), problems, warnings)
    return problems, warnings


def main():
    parser = argparse.ArgumentParser(description="Check the game's content files.")
    parser.add_argument("assets", help="the source asset folder")
    parser.add_argument("--emoji-dir", help="folder of the emoji SVG files, to check every source exists")
    parser.add_argument("--allow", help="allow-list of pronunciation disagreements (word, reason)")
    parser.add_argument("--no-espeak", action="store_true", help="skip the pronunciation check")
    parser.add_argument("--version", help="the project version that base/version.txt must hold")
    parser.add_argument("--pictures", help="a built folder of word pictures, to check each stands out on its card")
    parser.add_argument("--lang", default="en", help="the language whose list to check: en (default) or another "
                        "code of lang/languages.json")
    parser.add_argument("--lang-dir", help="with --lang, the folder that holds the language's files in place of "
                        "the asset folder (its list in data/)")
    args = parser.parse_args()
    problems, warnings = run(args.assets, args.emoji_dir, not args.no_espeak, args.allow, version=args.version,
                             picture_dir=args.pictures, lang=args.lang, lang_dir=args.lang_dir)
    for line in warnings:
        print("warning: " + line)
    for line in problems:
        print(line)
    print(f"content-check: {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
