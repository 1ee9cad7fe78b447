#!/usr/bin/env python3
"""Synthesises the sound effects and the forest background loop with sox.

Owns base/pool/<effect>.3gp, base/chimes_word.3gp and
base/background/forest_background_sound.3gp under the asset root, and the
last two's WAV twins beside them (.wav).
Depends on sox and on tools/speech/audio.py for levels and encoding.
Invariant: the background's last sample runs into its first without a jump
(its end is crossfaded into its start).
"""
import argparse
import concurrent.futures
import os
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "speech"))
import audio  # noqa: E402

SR = "44100"


def at(seconds):
    """A sox time in whole samples, so loop lengths are exact."""
    return "%ds" % round(seconds * int(SR))


class Scratch:
    """Numbered temporary WAV files in one folder."""

    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    def new(self):
        self.count += 1
        return os.path.join(self.folder, "part%03d.wav" % self.count)


def sox_new(s, seconds, *effects, channels=1, generators=()):
    path = s.new()
    audio.run(["sox", "-r", SR, "-c", str(channels), "-n", path, "synth", at(seconds)]
              + [str(g) for g in generators] + [str(e) for e in effects])
    return path


def mix(s, parts):
    """parts: (path, start seconds, volume). Sums them into one file."""
    if len(parts) == 1 and parts[0][1] == 0 and parts[0][2] == 1:
        return parts[0][0]
    placed = []
    for path, start, volume in parts:
        shifted = s.new()
        audio.run(["sox", "-v", "%.3f" % volume, path, shifted, "pad", "%.3f" % start])
        placed.append(shifted)
    out = s.new()
    audio.run(["sox", "-m"] + placed + [out])
    return out


def bell(s, freq, seconds=0.9):
    """A struck bell: a fundamental and two bright partials, decaying."""
    return sox_new(s, seconds, "remix", "1v0.6,2v0.25,3v0.12", "fade", "q", "0.008",
                   "fade", "l", "0", seconds, seconds - 0.01,
                   channels=3, generators=["sine", freq, "sine", freq * 2.0, "sine", freq * 3.01])


def notes(s, freqs, step, ring):
    return mix(s, [(bell(s, f, ring), i * step, 0.8) for i, f in enumerate(freqs)])


def snap_letter(s):
    tick = sox_new(s, 0.06, "fade", "l", "0", "0.06", "0.055", generators=["sine", "1400"])
    click = sox_new(s, 0.02, "highpass", "2500", "fade", "l", "0", "0.02", "0.019", generators=["whitenoise"])
    return mix(s, [(tick, 0, 0.7), (click, 0, 0.5)])


def whoosh(s, seconds, centre, width, rise):
    return sox_new(s, seconds, "band", centre, width, "flanger", "fade", "q", rise, seconds, seconds - rise,
                   generators=["pinknoise"])


def fold_loop(s, path, seconds, overlap):
    """Crossfades the `overlap` seconds after `seconds` onto the start (equal power: the
    layers folded here are noise-like), so the result repeats without a seam."""
    head, body, tail, seam, out = s.new(), s.new(), s.new(), s.new(), s.new()
    audio.run(["sox", path, head, "trim", "0", at(overlap), "fade", "q", at(overlap)])
    audio.run(["sox", path, tail, "trim", at(seconds), at(overlap), "fade", "q", "0", at(overlap), at(overlap)])
    audio.run(["sox", path, body, "trim", at(overlap), at(seconds - overlap)])
    audio.run(["sox", "-m", head, tail, seam])
    audio.run(["sox", body, seam, out])
    return out


# Whole AAC frames at the shipped rate: a partly filled last frame would decode
# with a few padding samples that click at every repeat.
LOOP_SECONDS = 969 * 1024 / audio.RATE


def forest(s, seconds=LOOP_SECONDS, overlap=3.0):
    """A calm pad with wind and birds, about 45 s, that loops without a click.

    Every pad tone and tremolo completes whole cycles in the loop, so the pad is
    periodic by itself; only the wind and birds need folding."""
    def whole_cycles(freq):
        return "%.6f" % (round(freq * seconds) / seconds)
    tones = []
    for freq in (220, 277.2, 329.6, 440.4):
        tones += ["sine", whole_cycles(freq)]
    # One extra second lets the filter settle before the window that is kept.
    pad = sox_new(s, seconds + 1, "remix", "1-4", "lowpass", "1200", "tremolo", whole_cycles(0.11), "25",
                  "trim", at(1), at(seconds), channels=4, generators=tones)
    wind = sox_new(s, seconds + overlap, "lowpass", "500", "tremolo", whole_cycles(0.066), "60",
                   generators=["brownnoise"])
    rng = random.Random(7)  # fixed seed: the same loop on every build
    layers = [(wind, 0, 0.25)]
    t = overlap + 1.0
    while t < seconds - 2.0:
        base = rng.uniform(2800, 4200)
        for k in range(rng.randint(2, 4)):
            chirp = sox_new(s, 0.08, "fade", "q", "0.01", "0.08", "0.05",
                            generators=["sine", "%d-%d" % (base, base * rng.uniform(1.15, 1.4))])
            layers.append((chirp, t + k * 0.13, 0.18))
        t += rng.uniform(3.0, 6.5)
    nature = fold_loop(s, mix(s, layers), seconds, overlap)
    return mix(s, [(pad, 0, 0.12), (nature, 0, 1.0)])


C6, E6, G6, B6, C7, D7, E7 = 1046.5, 1318.5, 1568.0, 1975.5, 2093.0, 2349.3, 2637.0

# name -> (output path, builder, RMS target); each is built to its length, so none is trimmed
EFFECTS = {
    "snap-letter": ("base/pool/snap-letter.3gp", snap_letter, -20),
    "swish_back": ("base/pool/swish_back.3gp", lambda s: whoosh(s, 0.35, 2500, 1500, 0.12), -20),
    "swoosh-slow": ("base/pool/swoosh-slow.3gp", lambda s: whoosh(s, 1.1, 1200, 800, 0.5), -20),
    "chime-kling": ("base/pool/chime-kling.3gp", lambda s: bell(s, G6), -20),
    "new_chime": ("base/pool/new_chime.3gp", lambda s: notes(s, [E6, B6], 0.15, 1.0), -20),
    "chimes_word": ("base/pool/chimes_word.3gp", lambda s: notes(s, [C6, E6, G6, C7], 0.12, 0.9), -20),
    "chimes_2s": ("base/pool/chimes_2s.3gp", lambda s: notes(s, [C6, D7, G6, E7, C7, E6, G6, C7], 0.16, 0.85), -20),
    "forest_background_sound": ("base/background/forest_background_sound.3gp", forest, -26),
}
LOOPS = {"forest_background_sound"}
# The word chime is also played as a long sound from the base folder.
COPIES = {"base/chimes_word.3gp": "base/pool/chimes_word.3gp"}
# The home screen's sounds also as 16-bit PCM beside them, decoded from the 3GP so they sound
# the same: the desktop reads them with SDL, without loading FFmpeg, while the home screen
# shows (57 KB and 2 MB). Not ADPCM: its last block's padding would break the loop.
WAV_TWINS = {"base/chimes_word.wav": "base/chimes_word.3gp",
             "base/background/forest_background_sound.wav": "base/background/forest_background_sound.3gp"}


def make(name, out_root):
    path, builder, rms = EFFECTS[name]
    target = out_root / path
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        audio.finish(builder(Scratch(work)), target, work, trim=False, rms_target=rms,
                     loop=name in LOOPS)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, type=pathlib.Path, help="asset root")
    parser.add_argument("--jobs", type=int, default=audio.build_jobs(),
                        help="programs run at once (default: the job count of the calling make)")
    args = parser.parse_args()
    with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as pool:
        for done in [pool.submit(make, name, args.out) for name in EFFECTS]:
            done.result()
    for copy, source in COPIES.items():
        shutil.copyfile(args.out / source, args.out / copy)
    for twin, source in WAV_TWINS.items():
        subprocess.run(["ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-i", str(args.out / source), "-ac", "1",
                        "-ar", str(audio.RATE), "-c:a", "pcm_s16le", "-bitexact", str(args.out / twin)], check=True)


if __name__ == "__main__":
    main()
