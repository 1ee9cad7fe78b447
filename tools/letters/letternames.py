"""ASCII names of letters for asset file names, and the word-list letter set.

Owns the letter-name table that the game's file helper also applies, so that a
generated file is found under the name the game asks for. Standard library only.
Invariant: names() of a letter here equals the game's replaceAccents of it.
"""
import xml.etree.ElementTree as ET

_LOWER = [
    ("á", "aacute"), ("ä", "adiaeresis"), ("à", "agrave"), ("â", "acircumflex"),
    ("æ", "edansla"), ("å", "arond"), ("ß", "eszett"), ("ç", "ccedilla"),
    ("é", "eacute"), ("è", "egrave"), ("ê", "ecircumflex"), ("ë", "ediaeresis"),
    ("í", "iacute"), ("ï", "idiaeresis"), ("î", "icircumflex"), ("č", "ccaron"),
    ("š", "scaron"), ("ž", "zcaron"), ("ñ", "ntilde"), ("ó", "oacute"),
    ("ö", "odiaeresis"), ("ô", "ocircumflex"), ("ø", "oempty"), ("œ", "edanslo"),
    ("ú", "uacute"), ("ù", "ugrave"), ("ü", "udiaeresis"), ("û", "ucircumflex"),
    ("đ", "dstrok"), ("ŧ", "tstrok"), ("ŋ", "nvelarnasal"),
]
_HIRAGANA = ("あA いI うU えE おO かKA きKI くKU けKE こKO さSA しSI すSU せSE そSO "
             "たTA ちTI つTU てTE とTO なNA にNI ぬNU ねNE のNO はHA ひHI ふHU へHE ほHO "
             "まMA みMI むMU めME もMO やYA ゆYU よYO らRA りRI るRU れRE ろRO わWA をWO んN")
_SIGNS = [
    ("ʊ", "uupsilon"), ("ɑ", "aalpha"), ("ɒ", "aalphapsd"), ("ə", "eepsilonpsd"),
    ("ɜ", "eepsilonrflct"), ("ʳ", "ccolouredvowel"), ("ɪ", "vvowelprclsd"),
    ("?", "qqmark"), ("+", "plus"), ("=", "equal"), ("θ", "tetha"), ("ʒ", "ezh"),
    ("ʃ", "loweresh"), ("ʌ", "vturned"), ("ɔ", "cturned"),
    ("ɛ", "eepsilon"), ("ʁ", "rinvsmallcap"), ("ɲ", "nlefthook"), ("ɥ", "hturned"), ("\u0303", "tildecmb"),
]


def _table():
    table = {}
    for letter, name in _LOWER:
        table[letter] = "__%s__" % name
    # Capitals are looked up after every lower-case letter, so ß keeps its own name.
    for letter, name in _LOWER:
        capital = letter.upper()
        if len(capital) == 1 and capital != letter:
            table.setdefault(capital, "__%s__-maj" % name)
    for entry in _HIRAGANA.split():
        table.setdefault(entry[0], "Hir-" + entry[1:])
    for letter, name in _SIGNS:
        table.setdefault(letter, "__%s__" % name)
    return table


TABLE = _table()
LATIN_LOWER = [letter for letter, _ in _LOWER]


def capital(letter):
    """The one-letter capital of a letter, as the game shows it: ß keeps one square as ẞ; a letter
    whose capital would be two letters stays itself."""
    if letter == "ß":
        return "\u1e9e"
    upper = letter.upper()
    return upper if len(upper) == 1 else letter


def replace_accents(word):
    """The word with every named letter (one code point, no normalisation) spelt by its name."""
    return "".join(TABLE.get(ch, ch) for ch in word)


class WordEntry:
    """One entry of the word list: the word and its letter/label pairs."""

    def __init__(self, word, pairs, pairs_r):
        self.word = word
        self.pairs = pairs
        self.pairs_r = pairs_r

    def labels(self):
        return [label for _, label in self.pairs] + [label for _, label in self.pairs_r]


def _pairs(text):
    pieces = [p for p in text.strip().split(",") if p]
    return [(pieces[i], pieces[i + 1]) for i in range(0, len(pieces) - 1, 2)]


def read_word_list(path):
    """Entries of the word-list XML in file order; entries without a word are skipped."""
    root = ET.parse(path).getroot()
    lists = [root] if root.tag == "wordlist" else root.findall("wordlist")[:1]
    entries = []
    for wordlist in lists:
        for element in wordlist:
            word = element.get("word", "")
            if word:
                entries.append(WordEntry(word, _pairs(element.get("phonetic", "")),
                                         _pairs(element.get("phonetic-rcontrolled", ""))))
    return entries


def word_list_letters(entries):
    """Lower-case letters used by the words, in first-use order (code points, no normalisation)."""
    seen = []
    for entry in entries:
        for ch in entry.word.lower():
            if ch.isalpha() and ch not in seen:
                seen.append(ch)
    return seen
