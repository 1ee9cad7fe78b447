#!/usr/bin/env python3
"""Synthesises the spoken words, letter sounds and phonic sounds as base/element/<key>.3gp.

Owns base/element/ under the asset root. Words are spoken by flite's "rms" voice
(the clearest single words of the voices compared by tools/review-sounds/compare_voices.py),
isolated sounds by espeak-ng phoneme input (sounds.tsv beside this file).
Depends on the letter-name table in tools/letters, sox, ffmpeg, flite, espeak-ng.
Invariant: file keys follow the game's rule (letter names, lower case, NFC), and a
file is only synthesised again when its recipe changed (cache manifest).
"""
import argparse
import concurrent.futures
import csv
import hashlib
import json
import os
import pathlib
import sys
import tempfile
import unicodedata

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "letters"))
import letternames  # noqa: E402

import audio  # noqa: E402
import takes  # noqa: E402

VOICE = "rms"
# A little slower than the voice's own pace: the listeners are learning to read.
WORD_STRETCH = 1.1
# Words the voice's own lexicon says wrongly, as text it says right.
SPOKEN_AS = {"yoyo": "yo-yo"}
ESPEAK = ["espeak-ng", "-v", "en-us+f2"]
RECIPE_VERSION = "3"  # bump to remake every file after a change to how items are spoken here
# Any change to the shared processing (trim, levels, encoding) remakes every file too.
PROCESSING = hashlib.sha1(pathlib.Path(audio.__file__).read_bytes()).hexdigest()
LOUDNESS = -18.0  # LUFS of every spoken file, words and sounds alike
# The shared speech filter ends in a compander that lifts weak fricatives: it helps an
# isolated /f/ or /θ/, but a recogniser hears the words worse with it than without any
# processing (tools/review-sounds/recognise_words.py), so words keep only its high-pass.
WORD_FILTER = ["highpass", "90", "highpass", "90"]
SILENT_LABELS = {"emuet", "ghmuet", "wmuet", "kmuet", "bmuet", "tmuet", "hmuet", "AAAA"}


def file_key(name):
    """The game's key for a spoken item: letter names, lower case, NFC."""
    return unicodedata.normalize("NFC", letternames.replace_accents(name).lower())


def unit_key(unit):
    """Key of a sound unit: "a" gives a-eng, "r-old" gives r-eng-old."""
    if unit.endswith("-old"):
        return file_key(unit[:-4] + "-eng-old")
    return file_key(unit + "-eng")


class Item:
    def __init__(self, key, engine, text, caption, speed="120"):
        self.key = key
        self.engine = engine
        self.text = text
        self.caption = caption
        self.speed = speed

    def recipe(self):
        parts = [RECIPE_VERSION, PROCESSING, self.engine, self.text, self.speed, ESPEAK, VOICE, WORD_STRETCH,
                 audio.RATE, audio.BITRATE]
        if self.engine == "flite":
            parts.append(WORD_FILTER)
        return hashlib.sha1(json.dumps(parts).encode()).hexdigest()


def read_sound_table(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for row in csv.reader((line for line in f if not line.startswith("#")), delimiter="\t"):
            if len(row) == 4:
                table[row[0]] = row[1:]
    return table


def read_label_texts(path):
    """label -> synthesis text from the phonic-label table (last column), when present."""
    texts = {}
    if path and path.exists():
        with open(path, encoding="utf-8") as f:
            for row in csv.reader(f, delimiter="\t"):
                if len(row) >= 2 and not row[0].startswith("#") and row[0].lower() != "label":
                    texts[row[0]] = row[-1]
    return texts


def spoken_text(word):
    """The voice's lexicon is ASCII: accents are dropped for it, not for the file name."""
    text = unicodedata.normalize("NFKD", word.replace("ß", "ss").replace("æ", "ae").replace("œ", "oe"))
    text = "".join(ch for ch in text if not unicodedata.combining(ch))
    return SPOKEN_AS.get(text, text)


def plan(word_list, labels_path, sound_table):
    """Every item to make, in a stable order, without duplicate keys."""
    items = {}
    table = read_sound_table(sound_table)
    entries = letternames.read_word_list(word_list) if word_list else []
    units = [chr(c) for c in range(ord("a"), ord("z") + 1)] + ["r-old", "l-old"]
    units += [ch for ch in letternames.word_list_letters(entries) if ch not in units]
    label_texts = read_label_texts(labels_path)
    labels = [label for entry in entries for label in entry.labels()] + list(label_texts)
    unsounded = set()
    for unit in units + labels:
        key = unit_key(unit)
        if unit in SILENT_LABELS or key in items or unit in unsounded:
            continue
        if unit in table:
            phonemes, speed, caption = table[unit]
            items[key] = Item(key, "espeak", takes.phoneme_input(phonemes), caption, speed)
        elif unit in label_texts:
            items[key] = Item(key, "espeak", label_texts[unit], "sound " + unit)
        else:
            unsounded.add(unit)
            print("make_speech: no sound for %r, left silent" % unit, file=sys.stderr)
    for entry in entries:
        key = file_key(entry.word)
        if key not in items:
            items[key] = Item(key, "flite", spoken_text(entry.word), entry.word)
    return list(items.values())


def flite_one(item, raw_dir):
    audio.run(["flite", "-voice", VOICE, "--setf", "duration_stretch=%s" % WORD_STRETCH, "-t", item.text,
               "-o", str(raw_dir / (item.recipe() + ".wav"))])


def espeak_one(item, raw_dir):
    takes.say(item.text, raw_dir / (item.recipe() + ".wav"),
              lambda text, wav: audio.run(ESPEAK + ["-s", item.speed, "-w", str(wav), text]))


def finish_one(item, raw_dir, out_dir):
    """Finishes one take; the length in seconds of the sound the voice made in it."""
    with tempfile.TemporaryDirectory() as work:
        first, last = audio.finish(raw_dir / (item.recipe() + ".wav"), out_dir / (item.key + ".3gp"), work,
                                   lufs_target=LOUDNESS)
        return last - first


def build(items, out_root, cache, jobs, folder="base/element", speakers=None):
    """Makes the files of items that are missing or whose recipe changed, in folder under
    out_root, each item spoken by speakers[item.engine]; returns their keys."""
    out_dir = out_root / folder
    raw_dir = cache / "raw"
    out_dir.mkdir(parents=True, exist_ok=True)
    raw_dir.mkdir(parents=True, exist_ok=True)
    manifest_path = cache / "manifest.json"
    manifest = json.loads(manifest_path.read_text()) if manifest_path.exists() else {}
    # The tests check each shipped file against the length of sound its take held.
    spans_path = cache / "spans.json"
    spans = json.loads(spans_path.read_text()) if spans_path.exists() else {}
    todo = [i for i in items
            if manifest.get(i.key) != i.recipe() or not (out_dir / (i.key + ".3gp")).exists()]
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        speak = speakers or {"flite": flite_one, "espeak": espeak_one}
        waits = [pool.submit(speak[i.engine], i, raw_dir) for i in todo]
        for w in waits:
            w.result()
        # The filter is one setting of the audio module: the words are finished after the rest.
        shared = audio.SPEECH_FILTER
        for words, speech_filter in ((False, shared), (True, WORD_FILTER)):
            audio.SPEECH_FILTER = speech_filter
            try:
                group = [i for i in todo if (i.engine == "flite") == words]
                for item, w in [(i, pool.submit(finish_one, i, raw_dir, out_dir)) for i in group]:
                    spans[item.key] = round(w.result(), 4)
            finally:
                audio.SPEECH_FILTER = shared
    for item in todo:
        manifest[item.key] = item.recipe()
        (raw_dir / (item.recipe() + ".wav")).unlink(missing_ok=True)
    # Items gone from the word list leave no stale file in the shipped tree.
    keys = {i.key for i in items}
    for stale in [p for p in out_dir.glob("*.3gp") if p.stem not in keys]:
        print("make_speech: removing %s, no longer planned" % stale.name)
        stale.unlink()
        manifest.pop(stale.stem, None)
        spans.pop(stale.stem, None)
    manifest_path.write_text(json.dumps(manifest, indent=0, sort_keys=True))
    spans_path.write_text(json.dumps(spans, indent=0, sort_keys=True, ensure_ascii=False))
    # Unchanged files keep their content but must look newer than the inputs to the build.
    for item in items:
        os.utime(out_dir / (item.key + ".3gp"))
    print("make_speech: %d made, %d unchanged" % (len(todo), len(items) - len(todo)))
    return [item.key for item in todo]


def add_build_arguments(parser):
    """The options of every speech generator: where to build, how many at once, or only list."""
    parser.add_argument("--out", type=pathlib.Path, help="asset root")
    parser.add_argument("--cache", type=pathlib.Path, help="folder for the manifest and raw takes")
    parser.add_argument("--jobs", type=int, default=audio.build_jobs(),
                        help="programs run at once (default: the job count of the calling make)")
    parser.add_argument("--list", action="store_true", help="print the output paths and stop")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--word-list", type=pathlib.Path)
    parser.add_argument("--labels", type=pathlib.Path, help="phonic-label table (TSV)")
    add_build_arguments(parser)
    parser.add_argument("--captions", type=pathlib.Path, help="write key<TAB>caption lines here")
    args = parser.parse_args()
    items = plan(args.word_list, args.labels, HERE / "sounds.tsv")
    if args.list:
        print(";".join("base/element/%s.3gp" % i.key for i in items))
        return
    if args.captions:
        args.captions.write_text("".join("%s\t%s\n" % (i.key, i.caption) for i in items), encoding="utf-8")
    build(items, args.out, args.cache, max(1, args.jobs))


if __name__ == "__main__":
    main()
