#!/usr/bin/env python3
"""Compares the French word voices we may ship: a listening sheet and the figures.

Speaks a sample of the French list (or all of it) with each candidate voice,
espeak-ng's French variants at a few rates and pico at a few speeds, puts every
take through the shipped finishing step (tools/speech/audio.py), and writes
<out>/index.html (a table of figures, then one row per word with every voice's
take to play side by side) and <out>/figures.tsv. Figures per voice: length of
the sound spoken (median, min-max), loudness after finishing, highest decoded
peak, crest factor (peak over RMS: a flat, buzzy take scores high), and the level of
what lies above 4 kHz (where /s/, /ʃ/ and /f/ are told apart). No French recogniser exists here: the figures
and the sheet inform a choice made by ear.

  compare_voices_fr.py --word-list assets/data-fr/wordlist-phonetic-v3.xml \\
      --pico <build>/pico/root --out DIR [--sample 40]
      [--sounds assets/phonics/voice-fr.tsv]   (the isolated sounds, espeak-ng's variants)

A review tool, not part of the build: needs espeak-ng, sox, ffmpeg and the pico
tree that scripts/pico-voice.sh unpacks.
"""
import argparse
import concurrent.futures
import html
import os
import pathlib
import statistics
import sys
import tempfile
import urllib.parse

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "speech"))
sys.path.insert(0, str(HERE.parent / "letters"))
import audio  # noqa: E402
import letternames  # noqa: E402
import make_review  # noqa: E402
import make_speech  # noqa: E402
import make_speech_fr  # noqa: E402


def espeak(voice, rate=None):
    """A speaker at rate, or (rate None) at the speed each isolated sound's recipe gives."""
    return lambda text, wav, root, speed=None: audio.run(
        ["espeak-ng", "-v", voice, "-s", str(rate or speed), "-w", wav, text])


def pico(speed):
    return lambda text, wav, root, _=None: audio.run(
        [sys.executable, str(HERE.parent / "speech" / "pico.py"), str(root), text, wav, "--speed", str(speed)])


VOICES = {
    "pico, speed 100": pico(100),
    "pico, speed 80": pico(80),
    "pico, speed 70": pico(70),
    "espeak-ng fr, rate 175": espeak("fr", 175),
    "espeak-ng fr, rate 140": espeak("fr", 140),
    "espeak-ng fr+f3, rate 140": espeak("fr+f3", 140),
    "espeak-ng fr+m3, rate 140": espeak("fr+m3", 140),
    "espeak-ng fr-be, rate 140": espeak("fr-be", 140),
}
# The isolated sounds: espeak-ng's French variants, each at the recipes' own speeds.
SOUND_VOICES = {"espeak-ng " + v: espeak(v) for v in ["fr", "fr+f2", "fr+f3", "fr+f4", "fr+m3"]}


def high_band_db(wav, work):
    """Level of what lies above 4 kHz, in dB under the whole take."""
    high = os.path.join(work, "high.wav")
    audio.run(["sox", wav, high, "sinc", "4000"])
    return audio.levels(high)[0] - audio.levels(wav)[0]


def take(speak, item, root, target):
    """The item (caption, text, speed) spoken and finished into target; its figures."""
    with tempfile.TemporaryDirectory() as work:
        raw = os.path.join(work, "raw.wav")
        speak(item[1], raw, root, item[2])
        first, last = audio.finish(raw, target, work, lufs_target=make_speech.LOUDNESS)
        decoded = os.path.join(work, "decoded.wav")
        audio.run(["ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-i", str(target), "-ac", "1", decoded])
        rms, peak = audio.levels(decoded)
        pcm = audio.samples(target)
        return {"length": last - first, "lufs": audio.loudness(target), "peak": audio.peak_db(pcm),
                "crest": peak - rms, "high": high_band_db(decoded, work)}


def summary(figures):
    lengths = [f["length"] for f in figures]
    return {"length": "%.2f s (%.2f–%.2f)" % (statistics.median(lengths), min(lengths), max(lengths)),
            "lufs": "%.1f LUFS" % statistics.median(f["lufs"] for f in figures),
            "peak": "%.1f dBFS" % max(f["peak"] for f in figures),
            "crest": "%.1f dB" % statistics.median(f["crest"] for f in figures),
            "high": "%.1f dB" % statistics.median(f["high"] for f in figures)}


def sample_words(word_list, count):
    """(word, text, speed) of count words spread over the list."""
    words = [e.word for e in letternames.read_word_list(word_list)]
    if count and count < len(words):
        words = [words[int(i * len(words) / count)] for i in range(count)]
    return [(w, w, None) for w in words]


def sound_items(voice_table):
    return [(label, "[[%s]]" % phonemes, speed)
            for label, (phonemes, speed, _) in make_speech_fr.read_voice_table(voice_table).items()]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--word-list", type=pathlib.Path, required=True)
    parser.add_argument("--pico", type=pathlib.Path, required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    parser.add_argument("--sample", type=int, default=40, help="words spread over the list (0: all)")
    parser.add_argument("--sounds", type=pathlib.Path, metavar="VOICE_TABLE",
                        help="compare the isolated sounds of voice-fr.tsv instead, with espeak-ng's variants")
    parser.add_argument("--voices", nargs="*", help="names from: %s" % "; ".join(list(VOICES) + list(SOUND_VOICES)))
    parser.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 2))
    args = parser.parse_args()
    table = SOUND_VOICES if args.sounds else VOICES
    args.voices = args.voices or list(table)
    words = sound_items(args.sounds) if args.sounds else sample_words(args.word_list, args.sample)
    clips = args.out / "audio"
    clips.mkdir(parents=True, exist_ok=True)
    names = {voice: "v%d" % i for i, voice in enumerate(args.voices)}
    jobs = {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for voice in args.voices:
            for word in words:
                stem = "%s_%s" % (names[voice], make_speech.file_key(word[0]))
                jobs[voice, word] = (stem, pool.submit(take, table[voice], word, args.pico, clips / (stem + ".3gp")))
        figures = {key: job.result() for key, (_, job) in jobs.items()}
        remuxed = [pool.submit(make_review.remux, clips / (stem + ".3gp"), clips / (stem + ".m4a"))
                   for stem, _ in jobs.values()]
        for job in remuxed:
            job.result()
    rows = {voice: summary([figures[voice, w] for w in words]) for voice in args.voices}
    columns = [("length", "spoken length, median (min–max)"), ("lufs", "loudness after finishing"),
               ("peak", "highest peak"), ("crest", "crest factor, median"), ("high", "above 4 kHz, median, under the whole")]
    with open(args.out / "figures.tsv", "w", encoding="utf-8") as f:
        f.write("voice\t" + "\t".join(title for _, title in columns) + "\n")
        for voice, row in rows.items():
            f.write(voice + "\t" + "\t".join(row[key] for key, _ in columns) + "\n")
    parts = ["<!doctype html><meta charset='utf-8'><title>French voices</title>",
             "<style>body{font-family:sans-serif}td,th{padding:2px 8px;text-align:left}</style>",
             "<h2>French voices: %d %s through the shipped finishing step</h2><table>"
             % (len(words), "isolated sounds" if args.sounds else "words"),
             "<tr><th>voice</th>%s</tr>" % "".join("<th>%s</th>" % html.escape(t) for _, t in columns)]
    for voice, row in rows.items():
        parts.append("<tr><td>%s</td>%s</tr>" % (html.escape(voice),
                                                 "".join("<td>%s</td>" % html.escape(row[k]) for k, _ in columns)))
    parts.append("</table><h2>Listen</h2><table><tr><th>word</th>%s</tr>"
                 % "".join("<th>%s</th>" % html.escape(v) for v in args.voices))
    for word in words:
        cells = "".join("<td><audio controls preload='none' src='audio/%s'></audio> %.2f s</td>"
                        % (html.escape(urllib.parse.quote(jobs[v, word][0] + ".m4a"), quote=True),
                           figures[v, word]["length"]) for v in args.voices)
        parts.append("<tr><td>%s</td>%s</tr>" % (html.escape(word[0]), cells))
    parts.append("</table>")
    (args.out / "index.html").write_text("\n".join(parts) + "\n", encoding="utf-8")
    for voice, row in rows.items():
        print("%-28s %s" % (voice, "  ".join(row[k] for k, _ in columns)))
    print("compare_voices_fr: %s" % (args.out / "index.html"))


if __name__ == "__main__":
    main()
