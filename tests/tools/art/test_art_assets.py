"""Checks the built art in the asset tree against what the game asks for.

Reads TAMSEL_ASSETS (the generated tree) and TAMSEL_SOURCE_ASSETS; never
writes. Catches missing pictures, sizes that break the class rule, sheets
whose frames miss their page, and tintable pictures that carry colour.
"""
import json
import os
import plistlib
import re
import unittest

import pngread

ASSETS = os.environ.get("TAMSEL_ASSETS", "")
SOURCES = os.environ.get("TAMSEL_SOURCE_ASSETS", "")
SCALES = {"sd": 0.46875, "ipad": 1.0, "ipadhd": 2.0}

UI = """background background-game splashscreen title default transparent2
bt-level_1 bt-level_2 bt-level_3 bt-level_4 bt-focus_on_sound bt-alphabet bt-theme
users_button-top parents_button settings_button star_rate goback goback-question settings
help next animation_button erase trash trash-highlight resize-alphabet-off
resize-alphabet-on rotate-alphabet-off rotate-alphabet-on case case-2letters case-3letters
case-highlight case-highlight-large-2letters case-highlight-large-3letters case-error
case-error-2letters case-error-3letters sous-image-small sous-image-pink sous-image-blue
sous-image-green cache-solution cache-solution-retourne settings-lettre-maj
settings-lettre-min settings-lettre-cursive layout-normal layout-tams layout-qwerty
choose-singleword choose-crossword""".split()
QOUI = """qo-cuikit-square9 qo-cuikit-square9-over qo-cuikit-rounded9 qo-cuikit-rounded9top
qo-cuikit-rounded9bot qo-cuikit-border9 qo-table-close qo-table-close-circle
qo-table-header-back qo-table-header-back-over qo-selector-pane qo-info-cell
qo-child-select-uncheck qo-child-select-check qo-switch-off qo-switch-on qo-add
playIcon""".split()
# tinted by the code, so they must be white or grey only
TINTED = """qo-cuikit-square9 qo-cuikit-rounded9 qo-table-close qo-table-close-circle
qo-info-cell qo-child-select-check qo-switch-off qo-switch-on qo-add playIcon""".split()
THEMES = """cat crab epi shorts street bus de canape thumb blue baby santa sea""".split()


def in_class(folder, name, r):
    return os.path.join(ASSETS, folder.format(r=r), name)


@unittest.skipUnless(os.path.isdir(ASSETS), "TAMSEL_ASSETS is not a built asset tree")
class ClassPictures(unittest.TestCase):
    def check_classes(self, folder, names):
        for name in names:
            base = pngread.size(in_class(folder, name, "ipad"))
            for r, s in SCALES.items():
                with self.subTest(picture=name, res=r):
                    got = pngread.size(in_class(folder, name, r))
                    want = tuple(max(1, int(v * s + 0.5)) for v in base)
                    self.assertEqual(got, want)

    def test_every_ui_picture_in_every_class_at_its_scale(self):
        self.check_classes("ui/{r}", [n + ".png" for n in UI])
        self.check_classes("qores/{r}/qoui", [n + ".png" for n in QOUI])

    def test_language_pictures_keep_the_shared_size_and_show_other_words(self):
        tables = sorted(n for n in os.listdir(os.path.join(SOURCES, "ui")) if n.startswith("pictures-"))
        self.assertTrue(tables)
        for table in tables:
            with open(os.path.join(SOURCES, "ui", table), encoding="utf-8") as f:
                language = json.load(f)
            for name in (e["name"] for e in language["pictures"]):
                for r in SCALES:
                    with self.subTest(language=language["language"], picture=name, res=r):
                        own = in_class(language["language"] + "-res/{r}", name, r)
                        shared = in_class("ui/{r}", name, r)
                        self.assertEqual(pngread.size(own), pngread.size(shared))
                        with open(own, "rb") as a, open(shared, "rb") as b:
                            self.assertNotEqual(a.read(), b.read())

    def test_every_word_picture_and_the_theme_pictures_exist(self):
        table = os.path.join(SOURCES, "pictures", "sources.tsv")
        images = set(n + ".png" for n in THEMES)
        if os.path.exists(table):
            with open(table, encoding="utf-8") as f:
                images |= {l.split("\t")[0] for l in f if l.strip() and not l.startswith("#")}
        self.check_classes("picture/{r}", sorted(images))

    def test_digraph_cells_span_whole_cells(self):
        for r in SCALES:
            one = pngread.size(in_class("ui/{r}", "case.png", r))
            for n in (2, 3):
                for name in ("case-%dletters.png", "case-highlight-large-%dletters.png",
                             "case-error-%dletters.png"):
                    with self.subTest(picture=name % n, res=r):
                        w, h = pngread.size(in_class("ui/{r}", name % n, r))
                        self.assertLessEqual(abs(w - n * one[0]), 1)
                        self.assertEqual(h, one[1])

    def test_tinted_pictures_carry_no_colour(self):
        for name in TINTED:
            with self.subTest(picture=name):
                rows = pngread.pixels(in_class("qores/{r}/qoui", name + ".png", "ipad"))
                coloured = [p for row in rows for p in row
                            if p[3] > 32 and max(p[:3]) - min(p[:3]) > 24]
                self.assertEqual(coloured, [])

    def test_transparent_picture_is_fully_transparent(self):
        rows = pngread.pixels(in_class("ui/{r}", "transparent2.png", "ipad"))
        self.assertTrue(all(p[3] == 0 for row in rows for p in row))


RECT = re.compile(r"^\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}$")


@unittest.skipUnless(os.path.isdir(ASSETS), "TAMSEL_ASSETS is not a built asset tree")
class Sheets(unittest.TestCase):
    SHEETS = {"wait-spritesheet": ["loading-100-_s%02d.png" % i for i in range(1, 13)],
              "letterSuccess_sheet": ["letter_success_%05d.png" % i for i in range(19)]}

    def test_frames_are_named_sized_and_inside_their_page(self):
        for sheet, names in self.SHEETS.items():
            sides = set()
            for r, s in SCALES.items():
                with self.subTest(sheet=sheet, res=r):
                    folder = os.path.join(ASSETS, "ui", r)
                    with open(os.path.join(folder, sheet + ".plist"), "rb") as f:
                        plist = plistlib.load(f)
                    meta = plist["metadata"]
                    self.assertEqual(meta["format"], 2)
                    self.assertEqual(meta["textureFileName"], sheet + ".png")
                    page = pngread.size(os.path.join(folder, meta["textureFileName"]))
                    self.assertEqual(meta["size"], "{%d,%d}" % page)
                    self.assertEqual(sorted(plist["frames"]), names)
                    boxes = []
                    for frame in plist["frames"].values():
                        x, y, w, h = map(int, RECT.match(frame["frame"]).groups())
                        self.assertLessEqual(x + w, page[0])
                        self.assertLessEqual(y + h, page[1])
                        self.assertEqual(frame["sourceSize"], "{%d,%d}" % (w, h))
                        self.assertEqual(frame["sourceColorRect"], "{{0,0},{%d,%d}}" % (w, h))
                        self.assertIs(frame["rotated"], False)
                        boxes.append((x, y, w, h))
                    for i, a in enumerate(boxes):
                        for b in boxes[i + 1:]:
                            self.assertFalse(a[0] < b[0] + b[2] and b[0] < a[0] + a[2]
                                             and a[1] < b[1] + b[3] and b[1] < a[1] + a[3],
                                             "frames %s and %s overlap" % (a, b))
                    sides.add(round(boxes[0][2] / s))
            self.assertEqual(len(sides), 1, "one frame size in design units for all classes")


@unittest.skipUnless(os.path.isdir(ASSETS), "TAMSEL_ASSETS is not a built asset tree")
class Particles(unittest.TestCase):
    def test_each_effect_has_its_texture_beside_it(self):
        for name in ("pd_start", "pd_fw1", "pd_fw2", "pd_fw3", "menu_particle"):
            with self.subTest(effect=name):
                with open(os.path.join(ASSETS, "particle", name + ".plist"), "rb") as f:
                    keys = plistlib.load(f)
                self.assertTrue(os.path.exists(os.path.join(ASSETS, "particle",
                                                            keys["textureFileName"])))
                self.assertIsInstance(keys["maxParticles"], int)
                self.assertIsInstance(keys["duration"], float)


if __name__ == "__main__":
    unittest.main()
