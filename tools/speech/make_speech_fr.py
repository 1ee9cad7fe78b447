#!/usr/bin/env python3
"""Synthesises the French words and phonic sounds as fr/element/<key>.3gp.

Owns fr/element/ under the asset root. Words are spoken, accents and all, by the
pico voice (fr-FR; scripts/pico-voice.sh fetches it) a little slower than its own
pace; isolated sounds by espeak-ng's French voice from phoneme input
(assets/phonics/voice-fr.tsv). Both go through the English words' finishing step
(tools/speech/audio.py) and manifest, in a cache folder of their own.
Invariant: keys follow the game's rule, a word by its letter names, a label by
its letter names + "-fra"; a silent label ("...muet") has no file.
"""
import argparse
import csv
import hashlib
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "letters"))
sys.path.insert(0, str(HERE))
import letternames  # noqa: E402

import audio  # noqa: E402
import make_speech  # noqa: E402
import pico  # noqa: E402

FOLDER = "fr/element"
SUFFIX = "-fra"
# The pace of the English words (median about 0.65 s); pico's own is quicker.
PICO_SPEED = 80
ESPEAK_FR = ["espeak-ng", "-v", "fr+f3"]
RECIPE_VERSION = "1"  # bump to remake every French file after a change to how items are spoken here


def is_silent(label):
    return label.endswith("muet")


def label_key(label):
    return make_speech.file_key(label + SUFFIX)


class FrenchItem(make_speech.Item):
    def recipe(self):
        voice = ESPEAK_FR if self.engine == "espeak-fr" else list(pico.VOICES["fr-FR"])
        return hashlib.sha1(json.dumps([RECIPE_VERSION, make_speech.PROCESSING, self.engine, self.text, self.speed,
                                        voice, audio.RATE, audio.BITRATE]).encode()).hexdigest()


def read_voice_table(path):
    """label -> (phoneme input, speed, caption) from voice-fr.tsv."""
    table = {}
    with open(path, encoding="utf-8") as f:
        for row in csv.reader((line for line in f if line.strip() and not line.startswith("#")), delimiter="\t"):
            if len(row) != 4:
                raise ValueError("%s: expected label, phonemes, speed, caption: %r" % (path, row))
            table[row[0]] = tuple(row[1:])
    return table


def read_label_list(path):
    """The labels of the French labels table (first column), when there is one."""
    if not path or not path.exists():
        return []
    with open(path, encoding="utf-8") as f:
        return [row[0] for row in csv.reader(f, delimiter="\t")
                if row and row[0] and not row[0].startswith("#") and row[0].lower() != "label"]


def plan(word_list, voice_table, labels_path=None):
    """Every French item to make, sounds first then words, each key once."""
    table = read_voice_table(voice_table)
    entries = letternames.read_word_list(word_list)
    labels = [label for entry in entries for label in entry.labels()] + read_label_list(labels_path)
    items, unsounded = {}, set()
    for label in labels:
        key = label_key(label)
        if is_silent(label) or key in items or label in unsounded:
            continue
        if label not in table:
            unsounded.add(label)
            print("make_speech_fr: no sound for %r in %s, left silent" % (label, voice_table.name), file=sys.stderr)
            continue
        phonemes, speed, caption = table[label]
        items[key] = FrenchItem(key, "espeak-fr", "[[%s]]" % phonemes, caption, speed)
    for entry in entries:
        key = make_speech.file_key(entry.word)
        if key not in items:
            items[key] = FrenchItem(key, "pico", entry.word, entry.word, str(PICO_SPEED))
    return list(items.values())


def speakers(pico_root):
    def pico_one(item, raw_dir):
        # A process of its own per word: the library's engines are not shared between threads.
        audio.run([sys.executable, str(HERE / "pico.py"), str(pico_root), item.text,
                   str(raw_dir / (item.recipe() + ".wav")), "--speed", item.speed])

    def espeak_one(item, raw_dir):
        audio.run(ESPEAK_FR + ["-s", item.speed, "-w", str(raw_dir / (item.recipe() + ".wav")), item.text])
    return {"pico": pico_one, "espeak-fr": espeak_one}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--word-list", type=pathlib.Path, required=True)
    parser.add_argument("--voice-table", type=pathlib.Path, required=True, help="voice-fr.tsv")
    parser.add_argument("--labels", type=pathlib.Path, help="the French labels table (TSV), for labels no word has yet")
    parser.add_argument("--pico", type=pathlib.Path, help="the tree scripts/pico-voice.sh unpacked")
    make_speech.add_build_arguments(parser)
    args = parser.parse_args()
    items = plan(args.word_list, args.voice_table, args.labels)
    if args.list:
        print(";".join("%s/%s.3gp" % (FOLDER, i.key) for i in items))
        return
    if not (args.out and args.cache and args.pico):
        parser.error("--out, --cache and --pico are needed to synthesise")
    make_speech.build(items, args.out, args.cache, max(1, args.jobs), FOLDER, speakers(args.pico))


if __name__ == "__main__":
    main()
