#!/usr/bin/env python3
"""Asks a speech recogniser whether the shipped words are as clear as the voice's own takes.

Speaks every word of the list as the speech generator does (same voice, same pace),
decodes the shipped file of the same word from the built asset tree, and lets the
recogniser of compare_voices.py (pocketsphinx, US English, forced choice among the
list's words) name each. Prints the share recognised for both, and the words the
processing lost or won. A review tool, not part of the build: needs flite, ffmpeg,
pocketsphinx-en-us and python3-pocketsphinx (run it with the system's python3).

  recognise_words.py --word-list WORDLIST.xml --element ASSETS/base/element
"""
import argparse
import concurrent.futures
import os
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import compare_voices  # noqa: E402
from compare_voices import letternames, make_speech  # noqa: E402


def pcm16k(path):
    return subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-i", str(path), "-ar", "16000", "-ac", "1",
                           "-f", "s16le", "-"], capture_output=True, check=True).stdout


def takes(word, element):
    """(the voice's own take, the shipped file) of one word as 16 kHz samples."""
    item = make_speech.Item(make_speech.file_key(word), "flite", make_speech.spoken_text(word), word)
    with tempfile.TemporaryDirectory() as work:
        make_speech.flite_one(item, pathlib.Path(work))
        raw = pcm16k(pathlib.Path(work) / (item.recipe() + ".wav"))
    return raw, pcm16k(element / (item.key + ".3gp"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--word-list", type=pathlib.Path, required=True)
    parser.add_argument("--element", type=pathlib.Path, required=True, help="the built base/element folder")
    parser.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 2))
    args = parser.parse_args()
    words = sorted({e.word for e in letternames.read_word_list(args.word_list)})
    dec, vocabulary = compare_voices.decoder(words)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        pairs = list(pool.map(lambda w: takes(w, args.element), vocabulary))
    raw_missed = [w for w, (raw, _) in zip(vocabulary, pairs) if compare_voices.heard(dec, raw) != w]
    shipped_missed = [w for w, (_, shipped) in zip(vocabulary, pairs) if compare_voices.heard(dec, shipped) != w]
    n = len(vocabulary)
    print("%d words, %d in the recogniser's dictionary" % (len(words), n))
    for name, missed in (("voice unprocessed", raw_missed), ("shipped files", shipped_missed)):
        print("%-18s %5.1f %% recognised; missed: %s" % (name, 100.0 * (n - len(missed)) / n, " ".join(missed)))
    print("lost by the processing: %s" % " ".join(sorted(set(shipped_missed) - set(raw_missed))))
    print("won by the processing: %s" % " ".join(sorted(set(raw_missed) - set(shipped_missed))))


if __name__ == "__main__":
    main()
