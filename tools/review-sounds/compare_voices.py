#!/usr/bin/env python3
"""Compares the word voices Debian offers for how clearly a single word is heard.

Speaks every word of the list with each candidate voice, runs it through the
game's own sound processing (tools/speech/audio.py), and asks a speech
recogniser (pocketsphinx, US English model) to pick the word out of the whole
word list. Prints, per voice, the share of words recognised and the mean kept
length. A review tool, not part of the build: needs festival, flite, espeak-ng,
festvox-kallpc16k, festvox-us-slt-hts, pocketsphinx-en-us and python3-pocketsphinx.
"""
import argparse
import concurrent.futures
import os
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "speech"))
sys.path.insert(0, str(HERE.parent / "letters"))
import audio  # noqa: E402
import letternames  # noqa: E402
import make_speech  # noqa: E402

from pocketsphinx import Decoder, get_model_path  # noqa: E402


def festival(voice, rate=None):
    def speak(word, wav):
        pace = "(set! hts_engine_params (append hts_engine_params (list (list \"-r\" %s))))" % rate if rate else ""
        script = ("(voice_%s)%s(utt.save.wave (utt.synth (eval (list 'Utterance 'Text \"%s\"))) \"%s\" 'riff)"
                  % (voice, pace, word, wav))
        audio.run(["festival", "--batch", "(begin %s)" % script])
    return speak


def flite(voice):
    return lambda word, wav: audio.run(["flite", "-voice", voice, "-t", word, "-o", wav])


def espeak(voice):
    return lambda word, wav: audio.run(["espeak-ng", "-v", voice, "-s", "140", "-w", wav, word])


VOICES = {
    "festival slt hts": festival("cmu_us_slt_arctic_hts", 0.9),
    "festival kal diphone": festival("kal_diphone"),
    "flite slt": flite("slt"),
    "flite awb": flite("awb"),
    "flite rms": flite("rms"),
    "flite kal16": flite("kal16"),
    "espeak-ng en-us": espeak("en-us"),
    "espeak-ng en-us+f2": espeak("en-us+f2"),
}


def decoder(words):
    model = get_model_path()
    with open(os.path.join(model, "cmudict-en-us.dict"), encoding="utf-8") as f:
        known = {line.split()[0] for line in f}
    vocabulary = sorted(w for w in words if w in known)
    grammar = tempfile.NamedTemporaryFile("w", suffix=".gram", delete=False)
    grammar.write("#JSGF V1.0;\ngrammar words;\npublic <word> = %s;\n" % " | ".join(vocabulary))
    grammar.close()
    config = Decoder.default_config()
    config.set_string("-hmm", os.path.join(model, "en-us"))
    config.set_string("-dict", os.path.join(model, "cmudict-en-us.dict"))
    config.set_string("-jsgf", grammar.name)
    config.set_string("-logfn", os.devnull)
    return Decoder(config), vocabulary


def heard(dec, pcm16k):
    dec.start_utt()
    dec.process_raw(pcm16k, False, True)
    dec.end_utt()
    hyp = dec.hyp()
    return hyp.hypstr if hyp else ""


def take(speak, word, work):
    """The word spoken, shipped-processed, and decoded back to 16 kHz samples; its kept length in seconds."""
    raw, shipped, back = (os.path.join(work, n) for n in ("raw.wav", "word.3gp", "back.pcm"))
    speak(word, raw)
    audio.finish(raw, shipped, work)
    audio.run(["ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-i", shipped, "-ar", "16000", "-ac", "1",
               "-f", "s16le", back])
    return back, os.path.getsize(back) / 32000.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--word-list", type=pathlib.Path, required=True)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--voices", nargs="*", default=list(VOICES), help="names from: %s" % ", ".join(VOICES))
    args = parser.parse_args()
    words = sorted({e.word for e in letternames.read_word_list(args.word_list)})
    dec, vocabulary = decoder(words)
    print("%d words, %d in the recogniser's dictionary" % (len(words), len(vocabulary)))
    for name in args.voices:
        speak = VOICES[name]
        def one(word):
            with tempfile.TemporaryDirectory() as work:
                wav, seconds = take(speak, make_speech.spoken_text(word), work)
                return word, pathlib.Path(wav).read_bytes(), seconds
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            takes = list(pool.map(one, vocabulary))
        misses = [word for word, pcm, _ in takes if heard(dec, pcm) != word]
        mean = sum(s for _, _, s in takes) / len(takes)
        print("%-22s %5.1f %% recognised, mean %.2f s; missed: %s"
              % (name, 100.0 * (len(takes) - len(misses)) / len(takes), mean, " ".join(misses[:25])), flush=True)


if __name__ == "__main__":
    main()
