"""The generators' own logic on small fixtures: letter names, sheet packing,
which spoken items are planned under which keys, and the font character set."""
import array
import math
import pathlib
import random
import sys
import tempfile
import unittest
import wave

TOOLS = pathlib.Path(__file__).resolve().parents[3] / "tools"
for sub in ("letters", "speech", "fonts"):
    sys.path.insert(0, str(TOOLS / sub))

import audio  # noqa: E402
import check_letters  # noqa: E402
import glyphs  # noqa: E402
import letternames  # noqa: E402
import make_fonts  # noqa: E402
import make_letters  # noqa: E402
import make_speech  # noqa: E402
import sheet  # noqa: E402
import takes  # noqa: E402
from PIL import Image  # noqa: E402

WORDS = """<?xml version="1.0" encoding="UTF-8"?>
<root><wordlist>
  <wordEntry word="ship" phonetic="s,ʃ,h,ʃ,i,ɪ,p,p"/>
  <wordEntry word="Éclair" phonetic="É,eɪ,c,k,l,l,a,ɛʳ,i,ɛʳ,r,ɛʳ"/>
  <wordEntry word="ship" phonetic="s,ʃ,h,ʃ,i,ɪ,p,p"/>
  <wordEntry word="cake" phonetic="c,k,a,eɪ,k,k,e,emuet" phonetic-rcontrolled="c,k,a,eɪ,k,k,e,emuet"/>
  <wordEntry word="" phonetic="x,x"/>
  <wordEntry word="blue" phonetic="b,b,l,l,u,u:,e,u:"/>
</wordlist></root>
"""


class LetterNames(unittest.TestCase):
    def test_names_of_each_group(self):
        cases = {
            "é": "__eacute__", "É": "__eacute__-maj", "Ž": "__zcaron__-maj", "Ŋ": "__nvelarnasal__-maj",
            "ß": "__eszett__", "あ": "Hir-A", "ん": "Hir-N", "ʃ": "__loweresh__", "?": "__qqmark__",
            "ship": "ship", "e\u0301": "e\u0301", "ʃ-eng": "__loweresh__-eng",
        }
        for text, name in cases.items():
            self.assertEqual(letternames.replace_accents(text), name, text)

    def test_word_list_letters_in_first_use_order_without_repeats(self):
        with tempfile.NamedTemporaryFile("w", suffix=".xml", encoding="utf-8", delete=False) as f:
            f.write(WORDS)
        entries = letternames.read_word_list(f.name)
        self.assertEqual([e.word for e in entries], ["ship", "Éclair", "ship", "cake", "blue"])
        self.assertEqual("".join(letternames.word_list_letters(entries)), "shipéclarkebu")


class SheetPacking(unittest.TestCase):
    def test_frames_never_overlap_and_stay_on_the_page(self):
        rng = random.Random(3)
        frames = {"f%d" % i: Image.new("RGBA", (rng.randint(1, 90), rng.randint(1, 120))) for i in range(80)}
        page, rects = sheet.pack(frames)
        self.assertEqual(set(rects), set(frames))
        for w in page.size:
            self.assertEqual(w & (w - 1), 0, "page sides are powers of two")
        for name, (x, y, w, h) in rects.items():
            self.assertEqual((w, h), frames[name].size)
            self.assertTrue(x >= 0 and y >= 0 and x + w <= page.width and y + h <= page.height)
        boxes = list(rects.values())
        for i, (x, y, w, h) in enumerate(boxes):
            for (x2, y2, w2, h2) in boxes[i + 1:]:
                self.assertFalse(x < x2 + w2 and x2 < x + w and y < y2 + h2 and y2 < y + h)


class SpeechPlan(unittest.TestCase):
    def plan(self, labels_text=None):
        folder = pathlib.Path(tempfile.mkdtemp())
        (folder / "words.xml").write_text(WORDS, encoding="utf-8")
        labels = None
        if labels_text is not None:
            labels = folder / "labels.tsv"
            labels.write_text(labels_text, encoding="utf-8")
        return {i.key: i for i in make_speech.plan(folder / "words.xml", labels, make_speech.HERE / "sounds.tsv")}

    def test_keys_follow_the_game_rule_and_appear_once(self):
        items = self.plan()
        for key in ["ship", "__eacute__-majclair", "cake", "blue", "a-eng", "z-eng", "r-eng-old", "l-eng-old",
                    "__loweresh__-eng", "e__vvowelprclsd__-eng", "u:-eng", "__eacute__-eng"]:
            self.assertIn(key, items)
        self.assertEqual(items["ship"].engine, "flite")
        self.assertEqual(items["__loweresh__-eng"].text, "[[S::S::]]")
        self.assertEqual(len(items), len(set(items)))

    def test_silent_letters_get_no_file_and_unknown_labels_use_the_label_table(self):
        items = self.plan()
        self.assertNotIn("emuet-eng", items)
        self.assertNotIn("ɛʳ-eng", items)  # not in the sound table nor in a label table
        items = self.plan("# label\tsay\nɛʳ\t[[e@]]\nemuet\t\n")
        key = make_speech.unit_key("ɛʳ")
        self.assertEqual(items[key].text, "[[e@]]")
        self.assertNotIn("emuet-eng", items)

    def test_words_are_spoken_without_accents_but_filed_with_letter_names(self):
        items = self.plan()
        self.assertEqual(items["__eacute__-majclair"].text, "Eclair")
        self.assertEqual(make_speech.spoken_text("straße"), "strasse")


def write_wav(path, pcm):
    with wave.open(str(path), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(audio.RATE)
        f.writeframes(array.array("h", pcm).tobytes())


class SoundRecipes(unittest.TestCase):
    def test_a_single_take_is_the_phoneme_input_it_always_was(self):
        for recipe, said in [("v::v::", "[[v::v::]]"), ("'a", "[['a]]"),
                             ("v:: + f::", "[[v::]] + [[f::]]"), ("k > s -4dB", "[[k]] > [[s]] -4dB")]:
            with self.subTest(recipe=recipe):
                self.assertEqual(takes.phoneme_input(recipe), said)
        self.assertEqual(takes.parse("[[k]] > [[s]] -4.5dB"), (">", [("[[k]]", 0.0), ("[[s]]", -4.5)]))
        with self.assertRaises(ValueError):
            takes.parse("a + b > c")

    def test_takes_in_turn_lose_the_quiet_between_and_takes_at_once_overlap(self):
        quiet = [0] * int(0.3 * audio.RATE)

        def speak(text, wav):
            write_wav(wav, quiet + tone(0.1, 8000 if text == "loud" else 2000) + quiet)

        with tempfile.TemporaryDirectory() as work:
            for recipe, seconds in [("loud > soft", 0.2 + 0.2), ("loud + soft", 0.7 + 0.2), ("loud", 0.7)]:
                with self.subTest(recipe=recipe):
                    out = pathlib.Path(work) / "out.wav"
                    takes.say(recipe, out, speak)
                    self.assertAlmostEqual(len(audio.samples(out)) / audio.RATE, seconds, delta=0.02)
            takes.say("loud > loud -12dB", out, speak)
            pcm = audio.samples(out)
            middle = int(0.1 * audio.RATE) + int(0.05 * audio.RATE)
            first, second = pcm[middle - 500:middle + 500], pcm[middle + int(0.1 * audio.RATE) - 500:][:1000]
            self.assertAlmostEqual(audio.peak_db(first) - audio.peak_db(second), 12, delta=1)


class SpeechRebuild(unittest.TestCase):
    def test_only_changed_items_are_remade_and_dropped_ones_removed(self):
        root = pathlib.Path(tempfile.mkdtemp())
        out, cache = root / "out", root / "cache"
        items = [make_speech.Item("a-eng", "espeak", "[['a]]", "a"),
                 make_speech.Item("s-eng", "espeak", "[[s::]]", "s")]
        self.assertEqual(sorted(make_speech.build(items, out, cache, 2)), ["a-eng", "s-eng"])
        self.assertEqual(make_speech.build(items, out, cache, 2), [])
        items[1] = make_speech.Item("s-eng", "espeak", "[[S::]]", "sh")
        self.assertEqual(make_speech.build(items, out, cache, 2), ["s-eng"])
        self.assertEqual(make_speech.build(items[1:], out, cache, 2), [])
        self.assertEqual(sorted(p.name for p in (out / "base" / "element").iterdir()), ["s-eng.3gp"])


class GeneratorJobs(unittest.TestCase):
    def test_generators_follow_the_job_count_of_the_make_that_runs_them(self):
        cpus = audio.os.cpu_count() or 2
        for environ, jobs in [
            ({"MAKEFLAGS": " -j3 --jobserver-auth=3,4", "MAKELEVEL": "1"}, 3),
            ({"MAKEFLAGS": "s -j12 --jobserver-auth=3,4"}, 12),
            ({"MAKEFLAGS": "", "MAKELEVEL": "2"}, 1),  # make without -j runs one job
            ({"MAKEFLAGS": "-j"}, cpus),  # no limit
            ({"MAKEFLAGS": "--no-print-directory -k"}, 1),
            ({}, cpus),  # not run by make
        ]:
            with self.subTest(environ=environ):
                self.assertEqual(audio.build_jobs(environ), jobs)


class FontCharacters(unittest.TestCase):
    def test_set_has_ascii_latin1_and_both_cases_of_word_letters(self):
        with tempfile.NamedTemporaryFile("w", suffix=".xml", encoding="utf-8", delete=False) as f:
            f.write(WORDS.replace('word="blue"', 'word="ŋoŧ"'))
        chars = make_fonts.character_set([pathlib.Path(f.name)])
        for ch in [" ", "~", "é", "ÿ", "Ŋ", "ŋ", "ŧ", "Ŧ", "œ", "Œ", "\u1e9e"]:
            self.assertIn(ch, chars)
        self.assertEqual(len(chars), len(set(chars)))


PRINT_FONT = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf"
CURSIVE_FONT = "/usr/share/fonts/truetype/ecolier-court/Ecolier-court.ttf"


class LetterFrames(unittest.TestCase):
    def test_every_language_list_and_every_named_letter_is_drawn_once(self):
        with tempfile.NamedTemporaryFile("w", suffix=".xml", encoding="utf-8", delete=False) as f:
            f.write(WORDS.replace('word="blue"', 'word="ʃœʒ"'))
        letters = make_letters.letters_to_show([pathlib.Path(f.name), pathlib.Path(f.name)])
        for ch in "azéñßœüʃʒ":
            self.assertIn(ch, letters)
        self.assertEqual(len(letters), len(set(letters)))
        self.assertEqual(letternames.capital("ß"), "\u1e9e", "one letter, one square")
        self.assertEqual(letternames.capital("é"), "É")

    def test_a_taller_letter_keeps_the_baseline_and_a_to_z_keep_their_frames(self):
        script, cursive = glyphs.load(PRINT_FONT, 100), glyphs.load(CURSIVE_FONT, 116)

        def frames(letters, font, draw):
            return make_letters.frames_of_kind(
                [(l, draw(l), font, script, "a" <= l <= "z") for l in letters], 1.0, True)

        plain = frames("abxz", script, letternames.capital)
        mixed = frames("abxzéç", script, letternames.capital)
        for l in "abxz":
            self.assertEqual(plain[l].tobytes(), mixed[l].tobytes(), l)
        # É reaches above the capitals: its frame grows as much below, so its centre is the others'.
        grow = mixed["é"].height - mixed["x"].height
        self.assertGreater(grow, 0)
        self.assertEqual(grow % 2, 0)
        cursive_frames = frames("nñ", cursive, lambda l: l)
        self.assertGreater(cursive_frames["ñ"].height, cursive_frames["n"].height, "the tilde sits above the n")

    def test_a_missing_cursive_letter_is_built_from_its_letter_and_mark(self):
        cursive, script = glyphs.load(CURSIVE_FONT, 116), glyphs.load(PRINT_FONT, 100)
        self.assertFalse(glyphs.has_glyph(cursive, "ñ"))
        for ch, base in [("ñ", "n"), ("á", "a"), ("í", "ı"), ("ó", "o")]:
            with self.subTest(ch=ch):
                built = glyphs.render_composed(cursive, ch, script)
                self.assertIsNotNone(built)
                letter = glyphs.render(cursive, "n" if base == "ı" else base)
                self.assertLess(built.top, letter.top, "the mark is above the letter")
                self.assertEqual(built.top + built.image.height, letter.top + letter.image.height)
        self.assertIsNone(glyphs.render_composed(cursive, "ß", script), "no letter and mark to build it from")


class LettersCheck(unittest.TestCase):
    def test_keyboard_places_every_letter_once_in_each_arrangement(self):
        letters = ["a", "b", "ñ"]
        self.assertEqual(check_letters.keyboard_problems(letters, {"keyboard": ["a b", "ñ"]}), [])
        cases = [
            ({"keyboard": ["a b"]}, ['"keyboard": no place for "ñ"']),
            ({"keyboard": ["a b ñ"], "keyboardQwerty": ["a", "b"]}, ['"keyboardQwerty": no place for "ñ"']),
            ({"keyboard": ["a b a ñ"]}, ['"keyboard": "a" has two places']),
            ({"keyboard": ["ab b ñ a"]}, ['"keyboard": "ab" is not one letter']),
            ({"keyboard": "a b ñ"}, ['"keyboard" is not a list of strings']),
            ({}, ['no "keyboard" rows']),
        ]
        for keyboards, problems in cases:
            with self.subTest(keyboards=keyboards):
                self.assertEqual(check_letters.keyboard_problems(letters, keyboards), problems)

    def test_letters_need_a_name_and_a_one_letter_capital(self):
        self.assertEqual(check_letters.name_problems(["a", "é", "ß", "ñ", "œ"]), [])
        self.assertEqual(len(check_letters.name_problems(["ą"])), 1, "no name for its files")
        self.assertEqual(len(check_letters.name_problems(["ŉ"])), 2, "no name, and a two-letter capital")

    def test_a_cursive_letter_drawn_in_print_is_a_note_not_a_problem(self):
        problems, notes = check_letters.glyph_problems(["a", "ñ", "ß"], PRINT_FONT, CURSIVE_FONT)
        self.assertEqual(problems, [])
        self.assertEqual(len(notes), 1)
        self.assertIn('"ß"', notes[0])


def tone(seconds, amplitude, rate=audio.RATE):
    return [int(amplitude * math.sin(2 * math.pi * 220 * i / rate)) for i in range(int(seconds * rate))]


class SpeechLevels(unittest.TestCase):
    def test_a_faint_breath_before_a_vowel_is_not_kept(self):
        quiet = [random.Random(1).randint(-1, 1) for _ in range(int(0.2 * audio.RATE))]
        breath, gap, vowel = tone(0.02, 30), [0] * int(0.12 * audio.RATE), tone(0.3, 10000)
        start, end = audio.sound_span(array.array("h", quiet + breath + gap + vowel))
        self.assertAlmostEqual(start, 0.34, delta=0.011)
        self.assertAlmostEqual(end, 0.64, delta=0.011)
        # a weak onset joined to the vowel is speech, and stays
        start, _ = audio.sound_span(array.array("h", quiet + breath + vowel))
        self.assertAlmostEqual(start, 0.2, delta=0.011)

    def test_a_short_burst_is_as_loud_as_a_long_vowel(self):
        burst = [random.Random(2).randint(-30000, 30000) for _ in range(int(0.02 * audio.RATE))]
        takes = {"stop": [0] * 2000 + burst + tone(0.12, 800) + [0] * 2000,
                 "vowel": [0] * 2000 + tone(0.5, 6000) + [0] * 2000}
        with tempfile.TemporaryDirectory() as work:
            for name, pcm in takes.items():
                with self.subTest(take=name):
                    raw, out = pathlib.Path(work) / (name + ".wav"), pathlib.Path(work) / (name + ".3gp")
                    with wave.open(str(raw), "wb") as f:
                        f.setnchannels(1)
                        f.setsampwidth(2)
                        f.setframerate(audio.RATE)
                        f.writeframes(array.array("h", pcm).tobytes())
                    audio.finish(raw, out, work, lufs_target=-18.0)
                    self.assertAlmostEqual(audio.loudness(out), -18.0, delta=1.5)
                    self.assertLess(audio.peak_db(audio.samples(out)), audio.CEILING_DB)


if __name__ == "__main__":
    unittest.main()
