"""Tests of the content checker: each fault put into a copy of the shipped content is reported.

Works on a temporary copy of the source assets; never touches the shipped files.
Needs espeak-ng for the pronunciation cases, as the checker does.
"""
import os
import plistlib
import shutil
import tempfile
import unittest
import xml.etree.ElementTree as ET

import content_check

SOURCE_ASSETS = os.environ.get("TAMSEL_SOURCE_ASSETS",
                               os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
WORD_LIST = os.path.join("data", "wordlist-phonetic-v3.xml")


def edit_file(case, path, old, new):
    """Puts new in place of old, which must be there; returns the file's former text."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    case.assertIn(old, text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace(old, new))
    return text


class ContentCopy(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        for part in ("data", "settings", "lang", "base", "pages", "pictures", "phonics"):
            src = os.path.join(SOURCE_ASSETS, part)
            ignore = shutil.ignore_patterns("own", "*.svg")
            shutil.copytree(src, os.path.join(self.dir, part), ignore=ignore)
        self.tree = ET.parse(os.path.join(self.dir, WORD_LIST))
        self.allow = os.path.join(self.dir, "allow.tsv")
        shutil.copy(os.path.join(os.path.dirname(content_check.__file__), "espeak-allow.tsv"), self.allow)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def entry(self, word):
        return next(e for e in self.tree.getroot().iter("wordEntry") if e.get("word") == word)

    def problems(self, espeak=False):
        self.tree.write(os.path.join(self.dir, WORD_LIST), encoding="utf-8", xml_declaration=True)
        return content_check.run(self.dir, espeak=espeak, allow=self.allow, version="0.1.0")[0]

    def assertReported(self, fragment, espeak=False):
        found = self.problems(espeak)
        self.assertTrue(any(fragment in p for p in found), f"{fragment!r} not in {found}")


class ShippedCopyIsClean(ContentCopy):
    def test_unchanged_copy_has_no_problem(self):
        self.assertEqual(self.problems(), [])


class EntryFaults(ContentCopy):
    CASES = [
        # word, attribute, new value, expected problem
        ("cat", "phonetic", "c,k,a,æ,p,t", "do not spell the word"),
        ("cat", "phonetic", "c,k,at,æ", "exactly one letter"),
        ("cat", "phonetic", "c,k,a,æ,t", "odd number of pieces"),
        ("cat", "phonetic", "c,k,a,ä,t,t", "labels outside the families"),
        ("cat", "groups", "k,æ", "differ from the breakdown's labels"),
        ("cat", "theme", "Animals, Food", "not a comma list without spaces"),
        ("cat", "theme", "Pets", "unknown theme 'Pets'"),
        ("cat", "color", "Pink", "colour 'Pink'"),
        ("cat", "image", "kitty.png", "has no line in sources.tsv"),
        ("dog", "image", "cat.png", "already used by 'cat'"),
        ("horse", "phonetic-rcontrolled", "h,or,o,or,r,r,s,s,e,emuet", "replaces h"),
        ("horse", "phonetic-rcontrolled", "h,h,o,or,r,or,s,s", "other letters or another count"),
        ("horse", "groups-rcontrolled", "h,or,s", "groups-rcontrolled differ"),
        ("squid", "color", "blue", "level 1 first word 'squid' has 0 crossing choices"),
        ("cat", "color", "blue", "the first game needs a pink word"),
        # a letter carrying a sound it cannot make alone, or a silent letter hidden in a team
        ("fox", "phonetic", "f,f,o,ɒ,x,k", "letter x labelled k, a sound it cannot make alone"),
        ("thumb", "phonetic", "t,θ,h,θ,u,ʌ,m,m,b,m", "letters mb share the label m"),
        ("castle", "phonetic", "c,k,a,æ,s,s,t,s,l,ə2,e,ə2", "letters st share the label s"),
        ("thumb", "phonetic", "t,θ,h,θ,u,ʌ,m,m,b,kmuet", "letter b labelled kmuet, a silent label not its own"),
    ]

    def test_each_fault_is_reported(self):
        for word, attribute, value, fragment in self.CASES:
            with self.subTest(word=word, attribute=attribute, value=value):
                entry = self.entry(word)
                kept = entry.get(attribute)
                entry.set(attribute, value)
                self.assertReported(fragment)
                entry.set(attribute, kept)

    def test_letter_outside_the_alphabet_tiles(self):
        cat = self.entry("cat")
        cat.set("word", "cät")
        cat.set("phonetic", "c,k,ä,æ,t,t")
        self.assertReported("only the letters a to z")

    def test_look_alike_groups_name_words_of_the_list_once(self):
        with open(os.path.join(self.dir, "data", "lookalikes.txt"), "a", encoding="utf-8") as f:
            f.write("crow,raven\ncat,dove\n")
        found = self.problems()
        self.assertTrue(any("'raven' is no word of the word list" in p for p in found), found)
        self.assertTrue(any("'dove' is in two groups" in p for p in found), found)

    def test_theme_below_its_minimum(self):
        for e in self.tree.getroot().iter("wordEntry"):
            if "Colors" in e.get("theme"):
                e.set("theme", "autres")
        self.assertReported("theme Colors: 0 words")


class Pronunciation(ContentCopy):
    def test_wrong_vowel_disagrees_with_espeak(self):
        self.entry("cat").set("phonetic", "c,k,a,eɪ,t,t")
        self.entry("cat").set("groups", "k,eɪ,t")
        self.assertReported("word 'cat': espeak-ng says", espeak=True)

    def test_r_controlled_vowel_needs_its_breakdown(self):
        del self.entry("horse").attrib["phonetic-rcontrolled"]
        del self.entry("horse").attrib["groups-rcontrolled"]
        self.assertReported("no R-controlled breakdown", espeak=True)

    def test_allow_list_explains_a_disagreement(self):
        self.entry("cat").set("phonetic", "c,k,a,eɪ,t,t")
        self.entry("cat").set("groups", "k,eɪ,t")
        with open(self.allow, "a", encoding="utf-8") as f:
            f.write("cat\tfixture: a reason a person gave\n")
        self.assertEqual(self.problems(espeak=True), [])

    def test_label_speech_that_says_another_sound(self):
        path = os.path.join(self.dir, "phonics", "labels.tsv")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace("[[S]]", "[[s]]"))
        self.assertReported("[[s]] makes espeak-ng say /s/, not /ʃ/ for label ʃ", espeak=True)

    def test_digraphs_merge_and_silent_letters_drop(self):
        units = content_check.sound_units(list("knight"), ["kmuet", "n", "aɪ", "ghmuet", "ghmuet", "t"])
        self.assertEqual(units, [("n", "n"), ("i", "aɪ"), ("t", "t")])
        self.assertTrue(content_check.sounds_match(content_check.sound_units(list("ox"), ["ɒ", "ks"]), "ɑːks"))


class FrenchFaults(ContentCopy):
    """The French list in data-fr/, checked with --lang fr."""
    LIST = os.path.join("data-fr", "wordlist-phonetic-v3.xml")

    def setUp(self):
        super().setUp()
        shutil.copytree(os.path.join(SOURCE_ASSETS, "data-fr"), os.path.join(self.dir, "data-fr"))
        self.tree = ET.parse(os.path.join(self.dir, self.LIST))

    def problems(self, espeak=False):
        self.tree.write(os.path.join(self.dir, self.LIST), encoding="utf-8", xml_declaration=True)
        return content_check.run(self.dir, lang="fr")[0]

    def edit(self, rel, old, new):
        edit_file(self, os.path.join(self.dir, rel), old, new)

    CASES = [
        # word, attribute, new value, expected problem
        ("vélo", "phonetic", "v,v,é,ɛ,l,l,o,o", "letter é labelled ɛ, a sound it cannot make alone"),
        ("chat", "phonetic", "c,ʃ,h,ʃ,a,a,t,smuet", "letters t labelled smuet, a silent label not their own"),
        ("chat", "phonetic", "c,ʃ,h,ʃ,a,æ,t,tmuet", "labels outside the families: æ"),
        ("chat", "phonetic-rcontrolled", "c,ʃ,h,ʃ,a,a,t,tmuet", "R-controlled breakdowns mean nothing"),
        ("vélo", "color", "blue", 'the first game needs a pink word "vélo"'),
        ("vélo", "word", "vëlø", "spell only the letters of the fr tiles"),
    ]

    def test_each_fault_is_reported(self):
        self.assertEqual(self.problems(), [])
        for word, attribute, value, fragment in self.CASES:
            with self.subTest(word=word, attribute=attribute, value=value):
                entry = self.entry(word)
                kept = entry.get(attribute)
                entry.set(attribute, value)
                self.assertReported(fragment)
                if kept is None:
                    del entry.attrib[attribute]
                else:
                    entry.set(attribute, kept)

    def test_labels_need_rows_parents_texts_and_an_example_with_their_sound(self):
        self.edit(os.path.join("phonics", "labels-fr.tsv"), "ɲ\tConsonnes::Sons complexes\tɲ\tcygne", "ɲ\tConsonnes::Sons complexes\tɲ\tchat")
        self.edit(os.path.join("phonics", "labels-fr.tsv"), "ɥ\t", "ɥɥ\t")
        self.edit(os.path.join("lang", "fr.json"), '"j : le son de jus ou girafe (j, g)"', '"ʒ : le son de jus"')
        self.edit(os.path.join("lang", "fr.json"), '"Lettres::Muettes"', '"Lettres::Muettes2"')
        found = self.problems()
        for fragment in ("label ɲ: its example 'chat' is no word of the list with that sound",
                         "labels-fr.tsv: label ɥ has no row",
                         "shows parents a phonetic symbol: 'ʒ : le son de jus'",
                         "'Lettres::Muettes' (label emuet) has no text in lang/fr.json"):
            self.assertTrue(any(fragment in p for p in found), f"{fragment!r} not in {found}")

    def test_a_tile_whose_sound_has_no_row(self):
        self.edit(os.path.join("lang", "languages.json"), '"x": "ks"', '"x": "gz"')
        self.assertReported("labels-fr.tsv: label gz has no row")


class TestLanguageFaults(unittest.TestCase):
    """The test-only language of tests/testlang, checked from its data alone with --lang-dir."""
    SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "testlang")
    CASES = [
        # file, text replaced, new text, expected problem
        (os.path.join("data", "wordlist-phonetic-v3.xml"), "l,l,u,u,n,n", "l,l,u,y,n,n",
         "word 'luna': letter u labelled y, a sound it cannot make alone"),
        (os.path.join("phonics", "letters-testlang.tsv"), "r\tʁ ɾ", "r\tʁ",
         "word 'araña': letter r labelled ɾ, a sound it cannot make alone"),
        (os.path.join("lang", "languages.json"), '"crossings": 1', '"crossings": 2',
         "generator: level 1 first word 'straße' has 1 crossing choices, at least 2 needed"),
        (os.path.join("lang", "languages.json"), '"pink": 8', '"pink": "8"', "'testlang' needs minimums"),
        (os.path.join("lang", "testlang.json"), '"sch as in straße": "sch', '"sch as in straße": "ʃ',
         "shows parents a phonetic symbol: 'ʃ as in straße'"),
    ]

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.lang = os.path.join(self.dir, "testlang")
        shutil.copytree(self.SOURCE, self.lang)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def problems(self):
        return content_check.run(SOURCE_ASSETS, lang="testlang", lang_dir=self.lang)[0]

    def test_each_fault_is_reported(self):
        self.assertEqual(self.problems(), [])
        for rel, old, new, fragment in self.CASES:
            with self.subTest(file=rel, new=new):
                path = os.path.join(self.lang, rel)
                kept = edit_file(self, path, old, new)
                found = self.problems()
                with open(path, "w", encoding="utf-8") as f:
                    f.write(kept)
                self.assertTrue(any(fragment in p for p in found), f"{fragment!r} not in {found}")


class DataFileFaults(ContentCopy):
    def edit_plist(self, rel, change):
        path = os.path.join(self.dir, rel)
        with open(path, "rb") as f:
            value = plistlib.load(f)
        change(value)
        with open(path, "wb") as f:
            plistlib.dump(value, f)

    def test_default_missing_for_a_model_key(self):
        self.edit_plist("settings/QoSettings-defaultValues.plist", lambda d: d.pop("rControlledKey"))
        self.assertReported("rControlledKey has no default value")

    def test_default_of_the_wrong_type(self):
        self.edit_plist("settings/QoSettings-defaultValues.plist", lambda d: d.update(animationTimeKey="5"))
        self.assertReported("animationTimeKey is str, int expected")

    def test_game_settings_key_missing(self):
        self.edit_plist("data/userData.plist", lambda d: d.pop("sessionNumber"))
        self.assertReported("data/userData.plist: missing key sessionNumber")

    def test_broken_language_file(self):
        with open(os.path.join(self.dir, "lang", "en.json"), "w", encoding="utf-8") as f:
            f.write('{"autres": ')
        self.assertReported("lang/en.json")

    def test_page_with_a_script(self):
        with open(os.path.join(self.dir, "pages", "phonics-en.html"), "a", encoding="utf-8") as f:
            f.write("<script>alert(1)</script>")
        self.assertReported("pages/phonics-en.html: pages carry no scripts")

    def test_picture_listed_twice(self):
        with open(os.path.join(self.dir, "pictures", "sources.tsv"), "a", encoding="utf-8") as f:
            f.write("cat.png\t1f431\tcat\n")
        self.assertReported("sources.tsv: cat.png has more than one line")

    def test_help_page_part_missing(self):
        for name in ("faq-forparents-privacy-EN.html", "faq-forparents-fb-FR.html"):
            os.remove(os.path.join(self.dir, "pages", name))
            self.assertReported(f"part file {name} missing")

    def test_french_page_missing_an_item_of_the_english_one(self):
        path = os.path.join(self.dir, "pages", "faq-forparents-base-EN.html")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace("</ul>", "<li><b>New</b>: a new place.</li>\n</ul>", 1))
        self.assertReported("faq-forparents-base-FR.html has 14 <li> where faq-forparents-base-EN.html has 15")

    def test_french_page_missing(self):
        os.remove(os.path.join(self.dir, "pages", "settings-help-fr.html"))
        self.assertReported("settings-help-en.html has no French page settings-help-fr.html")


if __name__ == "__main__":
    unittest.main()


class PictureContrast(unittest.TestCase):
    """Pictures as pale as their card need a dark rim; others pass as they are."""

    def picture(self, folder, name, fill, rim=None):
        from PIL import Image, ImageDraw
        image = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
        ImageDraw.Draw(image).ellipse((4, 4, 60, 60), fill=fill, outline=rim, width=3 if rim else 0)
        image.save(os.path.join(folder, name))

    def test_pale_pictures_without_an_outline_are_reported(self):
        with tempfile.TemporaryDirectory() as folder:
            self.picture(folder, "ghost.png", (245, 245, 245, 255))
            self.picture(folder, "ticket.png", (250, 232, 180, 255))  # pale yellow, no channel very bright
            self.picture(folder, "sheep.png", (245, 245, 245, 255), rim=(60, 60, 60, 255))
            self.picture(folder, "frog.png", (90, 180, 60, 255))
            rows = [["ghost.png", "1f47b", "ghost"], ["ticket.png", "1f3ab", "ticket"],
                    ["sheep.png", "1f411+outline", "sheep"], ["frog.png", "1f438", "frog"],
                    ["gone.png", "1f47b", "gone"]]
            problems = []
            content_check.check_picture_contrast(folder, rows, problems)
        self.assertEqual(len(problems), 2, problems)
        self.assertIn("ghost.png", problems[0])
        self.assertIn("ticket.png", problems[1])

    def test_two_words_never_show_the_same_picture(self):
        with tempfile.TemporaryDirectory() as folder:
            for name in ("bulb.png", "light.png"):
                self.picture(folder, name, (250, 200, 40, 255))
            self.picture(folder, "frog.png", (90, 180, 60, 255))
            rows = [["bulb.png", "1f4a1", "bulb"], ["light.png", "1f6a6", "light"], ["frog.png", "1f438", "frog"]]
            problems = []
            content_check.check_picture_contrast(folder, rows, problems)
            self.assertEqual(problems, ["picture light.png (light): the same picture as bulb.png (bulb); "
                                        "give each word its own"])
            problems = []
            content_check.check_sources([["bulb.png", "1f4a1", "bulb"], ["light.png", "1f4a1+outline", "light"]],
                                        [], None, problems)
            self.assertEqual(len(problems), 1)
            self.assertIn("light.png (light) is drawn from 1f4a1, as bulb.png (bulb) is", problems[0])
