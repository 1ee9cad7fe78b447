"""Unit tests of the art generators' own logic (tables, splitting, sheet
layout, particle keys), independent of any built asset tree.
"""
import io
import json
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools")
sys.path.insert(0, os.path.join(TOOLS, "ui"))
sys.path.insert(0, os.path.join(TOOLS, "sheets"))
sys.path.insert(0, os.path.join(TOOLS, "pictures"))

import particles  # noqa: E402
import pictures  # noqa: E402
import sheets  # noqa: E402
import svgkit  # noqa: E402
import ui_art  # noqa: E402

CELL = {"name": "case.png", "dir": "ui", "kind": "cell", "size": [96, 96]}


def write_table(folder, entries):
    path = os.path.join(folder, "pictures.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"pictures": entries}, f)
    return path


class PictureTable(unittest.TestCase):
    def test_bad_tables_are_refused(self):
        cases = {
            "missing size": [{"name": "a.png", "dir": "ui", "kind": "cell"}],
            "unknown kind": [dict(CELL, kind="sparkly")],
            "unknown folder": [dict(CELL, dir="elsewhere")],
            "listed twice": [CELL, dict(CELL)],
        }
        with tempfile.TemporaryDirectory() as tmp:
            for label, entries in cases.items():
                with self.subTest(label):
                    with self.assertRaises(ValueError):
                        ui_art.load(write_table(tmp, entries))

    def test_rasters_follow_the_class_rule_and_fixed_sizes(self):
        self.assertEqual(ui_art.rasters(dict(CELL, size=[100, 50])),
                         [("ui/sd/case.png", 47, 23), ("ui/ipad/case.png", 100, 50),
                          ("ui/ipadhd/case.png", 200, 100)])
        icon = {"name": "i.png", "dir": "icon", "size": [1, 1], "pixels": [48, 256]}
        self.assertEqual([r[0] for r in ui_art.rasters(icon)], ["icon/i-48.png", "icon/i-256.png"])

    def test_split_rewrites_only_the_edited_picture(self):
        other = dict(CELL, name="case-2letters.png", size=[192, 96], letters=2)
        with tempfile.TemporaryDirectory() as tmp:
            table, pieces = write_table(tmp, [CELL, other]), os.path.join(tmp, "pieces")
            with redirect_stdout(io.StringIO()):
                ui_art.main(["ui_art", "split", table, pieces])
            for name in os.listdir(pieces):
                os.utime(os.path.join(pieces, name), (1000, 1000))
            write_table(tmp, [CELL, dict(other, fill="yellow")])
            with redirect_stdout(io.StringIO()) as out:
                ui_art.main(["ui_art", "split", table, pieces])
            ages = {n: os.path.getmtime(os.path.join(pieces, n)) for n in os.listdir(pieces)}
            self.assertEqual(ages["ui-case.json"], 1000)
            self.assertNotEqual(ages["ui-case-2letters.json"], 1000)
            self.assertIn("ui-case|ui/sd/case.png|45|45|", out.getvalue())


class LanguagePictureTable(unittest.TestCase):
    BASE = [dict(CELL, letters=1), {"name": "qo-add.png", "dir": "qoui", "kind": "glyph", "size": [44, 44]},
            {"name": "i.png", "dir": "icon", "kind": "icon", "size": [1, 1], "pixels": [48]}]

    def language_table(self, folder, changes):
        write_table(folder, self.BASE)
        path = os.path.join(folder, "pictures-fr.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump({"language": "fr", "base": "pictures.json", "pictures": changes}, f)
        return path

    def test_a_language_picture_is_the_shared_one_with_its_changes_in_its_own_folder(self):
        with tempfile.TemporaryDirectory() as tmp:
            cell, add = ui_art.load(self.language_table(tmp, [{"name": "case.png", "letters": 2},
                                                              {"name": "qo-add.png"}]))
        self.assertEqual(cell, dict(CELL, letters=2, language="fr"))
        self.assertEqual(ui_art.ident(cell), "fr-ui-case")
        self.assertEqual([r[0] for r in ui_art.rasters(cell)],
                         ["fr-res/sd/case.png", "fr-res/ipad/case.png", "fr-res/ipadhd/case.png"])
        self.assertEqual(ui_art.rasters(add)[1][0], "fr-res/ipad/qoui/qo-add.png")

    def test_a_language_picture_needs_a_shared_one_in_a_class_folder(self):
        with tempfile.TemporaryDirectory() as tmp:
            for changes in ([{"name": "nowhere.png"}], [{"name": "i.png"}]):
                with self.subTest(changes[0]["name"]), self.assertRaises(ValueError):
                    ui_art.load(self.language_table(tmp, changes))


class WordPictureTable(unittest.TestCase):
    def test_usable_lines_are_kept_and_each_bad_one_warned_once(self):
        lines = ["# image\tsource\tword",
                 "cat.png\t1f431\tcat",
                 "crab.png\town:crab.svg\tcrab",
                 "cat.png\t1f436\tdog",          # repeated image
                 "sun.png\town:sun.svg\tsun",    # own drawing missing
                 "kite.png\tKITE\tkite",         # neither a stem nor own:
                 "no picture here",
                 "",
                 "two-part.png\t1f468-200d-1f373\tcook\r",
                 "red.png\town:crab.svg#E53935\tred",
                 "ghost.png\t1f47b+outline\tghost",
                 "tinted.png\t1f431#ff0000\tcat"]   # only own drawings are recoloured
        with tempfile.TemporaryDirectory() as tmp:
            table = os.path.join(tmp, "sources.tsv")
            with open(table, "w", encoding="utf-8", newline="") as f:
                f.write("\n".join(lines) + "\n")
            own = os.path.join(tmp, "own")
            os.mkdir(own)
            open(os.path.join(own, "crab.svg"), "w").close()
            warnings = []
            got = list(pictures.entries(table, own, "/emoji", warnings.append))
        self.assertEqual(got, [("cat.png", "emoji", "/emoji/1f431.svg", "", False),
                               ("crab.png", "own", os.path.join(own, "crab.svg"), "", False),
                               ("two-part.png", "emoji", "/emoji/1f468-200d-1f373.svg", "", False),
                               ("red.png", "own", os.path.join(own, "crab.svg"), "e53935", False),
                               ("ghost.png", "emoji", "/emoji/1f47b.svg", "", True)])
        self.assertEqual(len(warnings), 5)
        self.assertTrue(all(table in w for w in warnings))


    def test_a_touched_drawing_is_recoloured_and_outlined(self):
        with tempfile.TemporaryDirectory() as tmp:
            source, out = os.path.join(tmp, "in.svg"), os.path.join(tmp, "out.svg")
            with open(source, "w", encoding="utf-8") as f:
                f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36">'
                        '<path d="M0 0h36v36z" fill="#FFFFFF"/><circle r="3" fill="#123456"/></svg>')
            pictures.draw(source, out, fill="e53935", outline=True)
            with open(out, encoding="utf-8") as f:
                drawn = f.read()
        self.assertIn('fill="#e53935"', drawn)
        self.assertIn('fill="#123456"', drawn)
        self.assertIn("feMorphology", drawn)
        self.assertIn('filter="url(#tamsel-outline)"', drawn)
        self.assertNotIn('viewBox="0 0 36 36"', drawn)  # widened so the outline is not cut off


class SheetLayout(unittest.TestCase):
    def test_frames_are_whole_pixels_in_every_class(self):
        for name, entry in sheets.SHEETS.items():
            frames, w, h = sheets.layout(name)
            self.assertEqual(len(frames), entry[1])
            for _, s in svgkit.CLASSES:
                for value in [w, h, entry[3]] + [v for _, x, y in frames for v in (x, y)]:
                    with self.subTest(sheet=name, scale=s, value=value):
                        self.assertEqual(value * s, int(value * s))


class ParticleKeys(unittest.TestCase):
    def test_every_key_is_written_with_its_type(self):
        keys = particles.emitter("x", {"textureFileName": "t.png", "startColor": [1, 0, 0, 1]})
        self.assertEqual(len(keys), len(particles.DEFAULTS) + 16)
        self.assertEqual((keys["startColorRed"], keys["startColorGreen"]), (1.0, 0.0))
        self.assertIsInstance(keys["maxParticles"], int)
        self.assertIsInstance(keys["speed"], float)

    def test_bad_emitters_are_refused(self):
        cases = {
            "unknown key": {"textureFileName": "t.png", "sped": 3},
            "colour out of range": {"textureFileName": "t.png", "finishColor": [2, 0, 0, 1]},
            "three channels": {"textureFileName": "t.png", "startColor": [1, 1, 1]},
            "no texture": {},
            "bad emitter type": {"textureFileName": "t.png", "emitterType": 2},
            "zero duration": {"textureFileName": "t.png", "duration": 0},
            "bad blend": {"textureFileName": "t.png", "blendFuncSource": 3},
        }
        for label, entry in cases.items():
            with self.subTest(label):
                with self.assertRaises(ValueError):
                    particles.emitter("x", entry)


if __name__ == "__main__":
    unittest.main()
