"""The French speech plan on a small fixture, and the shipped French sound table: every
label that has a sound has a recipe, and each recipe says that sound (as espeak-ng reads
its phoneme input back), not a letter name."""
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

TOOLS = pathlib.Path(__file__).resolve().parents[3] / "tools"
for sub in ("letters", "speech"):
    sys.path.insert(0, str(TOOLS / sub))

import letternames  # noqa: E402
import make_speech_fr  # noqa: E402

SOURCE = pathlib.Path(os.environ.get("TAMSEL_SOURCE_ASSETS", TOOLS.parent / "assets"))
VOICE_TABLE = SOURCE / "phonics" / "voice-fr.tsv"
WORD_LIST = SOURCE / "data-fr" / "wordlist-phonetic-v3.xml"
LABELS = SOURCE / "phonics" / "labels-fr.tsv"

WORDS = """<?xml version="1.0" encoding="UTF-8"?>
<tamselWords><wordlist>
  <wordEntry word="vélo" phonetic="v,v,é,e,l,l,o,o"/>
  <wordEntry word="lapin" phonetic="l,l,a,a,p,p,i,ɛ̃,n,ɛ̃"/>
  <wordEntry word="chat" phonetic="c,ʃ,h,ʃ,a,a,t,tmuet"/>
  <wordEntry word="vélo" phonetic="v,v,é,e,l,l,o,o"/>
</wordlist></tamselWords>
"""
TABLE = "# label\tphonemes\tspeed\tcaption\n" + "".join(
    "%s\t%s\t200\t/%s/\n" % (label, phonemes, label)
    for label, phonemes in [("v", "v::"), ("e", "'e"), ("l", "l-:"), ("o", "'o"), ("a", "'a"), ("p", "p@"),
                            ("ɛ̃", "'E~"), ("ʃ", "S::"), ("ʁ", "r::")])


class FrenchPlan(unittest.TestCase):
    def plan(self, labels_text=None, table=TABLE):
        folder = pathlib.Path(tempfile.mkdtemp())
        (folder / "words.xml").write_text(WORDS, encoding="utf-8")
        (folder / "voice.tsv").write_text(table, encoding="utf-8")
        labels = None
        if labels_text is not None:
            labels = folder / "labels-fr.tsv"
            labels.write_text(labels_text, encoding="utf-8")
        return {i.key: i for i in make_speech_fr.plan(folder / "words.xml", folder / "voice.tsv", labels)}

    def test_words_keep_their_accents_and_labels_take_the_french_suffix(self):
        items = self.plan()
        self.assertEqual(items["v__eacute__lo"].engine, "pico")
        self.assertEqual(items["v__eacute__lo"].text, "vélo")
        self.assertEqual(items["__eepsilon____tildecmb__-fra"].text, "[['E~]]")
        self.assertEqual(items["__loweresh__-fra"].engine, "espeak-fr")
        self.assertEqual(sorted(k for k in items if not k.endswith("-fra")), ["chat", "lapin", "v__eacute__lo"])
        # one file per key, and none for a silent letter
        self.assertEqual(len(items), 3 + 8)
        self.assertFalse(any("muet" in k for k in items))

    def test_the_labels_table_adds_labels_no_word_uses_yet(self):
        self.assertNotIn("__rinvsmallcap__-fra", self.plan())
        items = self.plan("label\tfamily\nʁ\tconsonnes\nzmuet\tmuettes\n")
        self.assertEqual(items["__rinvsmallcap__-fra"].text, "[[r::]]")
        self.assertNotIn("zmuet-fra", items)

    def test_a_label_without_a_recipe_stays_silent_and_a_bad_row_is_refused(self):
        items = self.plan(table=TABLE.replace("ʃ\tS::", "#"))
        self.assertNotIn("__loweresh__-fra", items)
        with self.assertRaises(ValueError):
            self.plan(table=TABLE + "x\t[[x]]\n")

    def test_english_and_french_recipes_differ_for_the_same_text(self):
        french = make_speech_fr.FrenchItem("a-fra", "espeak-fr", "[['a]]", "a", "260")
        english = make_speech_fr.make_speech.Item("a-fra", "espeak", "[['a]]", "a", "260")
        self.assertNotEqual(french.recipe(), english.recipe())


def espeak_ipa(phonemes):
    done = subprocess.run(make_speech_fr.ESPEAK_FR + ["-q", "--ipa", "[[%s]]" % phonemes],
                          capture_output=True, text=True, check=True)
    return done.stdout.strip()


def bare(ipa):
    """The sounds of an IPA string: no stress, length or syllable marks, a held sound once."""
    ipa = re.sub("[ˈˌːˑ\u0329_ ]", "", ipa).replace("ɡ", "g")
    return re.sub(r"(.)\1+", r"\1", ipa)


# A stop, a glide or a nasal said with its light schwa is still that sound.
SCHWA_AFTER = {"b", "d", "g", "k", "p", "t", "tʃ", "j", "w", "ɲ"}
# No French voice here can say /ɥ/ apart from a vowel; it is said as in "nuit", /ɥi/ (y then i).
SAID_WITH = {"ɥ": "yi"}


class ShippedFrenchSounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.table = make_speech_fr.read_voice_table(VOICE_TABLE)

    def test_every_label_that_has_a_sound_has_a_recipe(self):
        entries = letternames.read_word_list(WORD_LIST)
        labels = {label for e in entries for label in e.labels()} | set(make_speech_fr.read_label_list(LABELS))
        sounded = {label for label in labels if not make_speech_fr.is_silent(label)}
        self.assertGreaterEqual(len(sounded), 40)
        self.assertEqual(sorted(sounded - set(self.table)), [])

    def test_each_recipe_says_its_own_sound(self):
        for label, (phonemes, speed, _) in self.table.items():
            with self.subTest(label=label):
                said = bare(espeak_ipa(phonemes))
                expected = SAID_WITH.get(label, label)
                if label in SCHWA_AFTER:
                    said = said.removesuffix("ə")
                self.assertEqual(said, expected, "%s said as %r" % (label, phonemes))
                self.assertTrue(80 <= int(speed) <= 450)


if __name__ == "__main__":
    unittest.main()
