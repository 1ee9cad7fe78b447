#!/usr/bin/env python3
"""Measures the shipped speech: per file its length, when its sound starts, its loudness
(EBU R128 integrated, LUFS) and RMS level; then the figures the speech must meet: the
spread of the words' loudness, the late starts of vowel-initial words, the length of the
short vowels and how loud the stop sounds are beside the words.

  measure_sounds.py ELEMENT_DIR WORD_LIST [--tsv OUT.tsv] [--lang fr]

Depends on ffmpeg (ebur128 filter) and the speech generator's reader of the word list.
"""
import argparse
import os
import statistics
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "speech"))
sys.path.insert(0, os.path.join(HERE, "..", "letters"))
import audio  # noqa: E402
import letternames  # noqa: E402

ONSET_DB = -45.0  # a frame this loud is sound
SHORT_VOWELS = ["a-eng", "e-eng", "i-eng", "o-eng", "u-eng", "æ-eng", "ʌ-eng", "ɒ-eng", "ɪ-eng"]
STOPS = ["b-eng", "d-eng", "g-eng", "k-eng", "p-eng", "t-eng", "c-eng", "ck-eng"]
# per language: (vowel letters a word may start with, short vowels, stops, held sounds), as file keys
GROUPS = {
    "en": ("aeiou", SHORT_VOWELS, STOPS, []),
    "fr": ("aeiouyéèêàâîôûœ",
           [letternames.replace_accents(v + "-fra") for v in ["a", "e", "ɛ", "i", "o", "u", "y", "ø", "ə"]],
           [s + "-fra" for s in ["b", "d", "g", "k", "p", "t"]],
           [letternames.replace_accents(v + "-fra") for v in ["ɑ̃", "ɔ̃", "ɛ̃", "ʁ", "ʃ", "ʒ", "ɲ", "f", "s", "m"]]),
}


def measure(path):
    pcm = audio.samples(path)
    frames = audio.frame_levels(pcm)
    loud = [i for i, level in enumerate(frames) if level > ONSET_DB]
    onset = loud[0] * audio.FRAME if loud else float("nan")
    span = (loud[-1] - loud[0] + 1) * audio.FRAME if loud else 0.0
    return {"length": len(pcm) / audio.RATE, "onset": onset, "sounding": span, "lufs": audio.loudness(path)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("element_dir")
    parser.add_argument("word_list")
    parser.add_argument("--tsv")
    parser.add_argument("--lang", choices=sorted(GROUPS), default="en", help="which sound groups to report")
    args = parser.parse_args()
    vowels, short_vowels, stops, held = GROUPS[args.lang]
    names = sorted(n[:-4] for n in os.listdir(args.element_dir) if n.endswith(".3gp"))
    with ThreadPoolExecutor(max_workers=6) as pool:
        figures = dict(zip(names, pool.map(lambda n: measure(os.path.join(args.element_dir, n + ".3gp")), names)))
    # a word's file is named by the game's letter names
    words = [e.word for e in letternames.read_word_list(args.word_list)]
    figures.update({w: figures[k] for w in words for k in [letternames.replace_accents(w).lower()] if k in figures})
    said = [w for w in words if w in figures]
    lufs = [figures[w]["lufs"] for w in said]
    median = statistics.median(lufs)
    off = [w for w in said if abs(figures[w]["lufs"] - median) > 2]
    vowel_first = [w for w in said if w[0] in vowels]
    late = [w for w in vowel_first if figures[w]["onset"] > 0.1]
    print(f"words: {len(said)}, loudness median {median:.1f} LUFS, range {min(lufs):.1f} to {max(lufs):.1f}, "
          f"{len(off)} beyond ±2 LU: {' '.join(off[:30])}")
    late_list = " ".join("%s %.2f" % (w, figures[w]["onset"]) for w in late[:30])
    print(f"vowel-initial words: {len(vowel_first)}, sound starting after 0.1 s: {len(late)} ({late_list})")
    first = statistics.median(figures[w]["onset"] for w in vowel_first)
    other = statistics.median(figures[w]["onset"] for w in said if w[0] not in vowels)
    print(f"onset: vowel-initial median {first:.3f} s, others {other:.3f} s")
    for label, group in (("short vowels", short_vowels), ("stops", stops), ("held sounds", held)):
        present = [n for n in group if n in figures]
        if present:
            print(label + ": " + ", ".join(f"{n} {figures[n]['sounding']:.2f} s {figures[n]['lufs'] - median:+.1f} LU"
                                           for n in present))
    if args.tsv:
        with open(args.tsv, "w", encoding="utf-8") as f:
            f.write("# name\tlength s\tonset s\tsounding s\tLUFS\n")
            for n in names:
                m = figures[n]
                f.write(f"{n}\t{m['length']:.3f}\t{m['onset']:.3f}\t{m['sounding']:.3f}\t{m['lufs']:.1f}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
