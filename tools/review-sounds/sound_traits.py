#!/usr/bin/env python3
"""Measures what makes an isolated sound sound like itself: voicing, friction, formants, onset.

Per file: how long it sounds, the share of its sounding frames that are voiced
(a clear pitch), its friction (the level above 3 kHz against the whole, in dB),
its first three formants (median over the voiced frames), how loud its first
40 ms are against its loudest (a stop's burst before a hiss), and the sharpest
sample step at its edges against its body (a click).
/ɹ/ has a low first formant beside /ɝ/'s, /v/ is both voiced and fricative, and x
says a /k/ burst before the hiss of /s/. A review tool, not part of the build:
needs ffmpeg and python3-numpy (run it with the system's python3).

  sound_traits.py FILE.3gp ...
"""
import os
import subprocess
import sys

import numpy

RATE = 16000
FRAME = 0.025
STEP = 0.010


def pcm(path):
    raw = subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-i", str(path), "-ar", str(RATE), "-ac", "1",
                          "-f", "s16le", "-"], capture_output=True, check=True).stdout
    return numpy.frombuffer(raw, dtype="<i2").astype(float) / 32768.0


def frames(x):
    n, h = int(FRAME * RATE), int(STEP * RATE)
    return [x[i:i + n] for i in range(0, max(1, len(x) - n), h)]


def level(f):
    return 10 * numpy.log10(max(numpy.mean(f ** 2), 1e-12))


def voiced(f):
    """A clear pitch between 70 and 400 Hz: a normalised autocorrelation peak above 0.5."""
    f = f - numpy.mean(f)
    ac = numpy.correlate(f, f, "full")[len(f) - 1:]
    if ac[0] <= 0:
        return False
    lo, hi = RATE // 400, RATE // 70
    return numpy.max(ac[lo:hi]) / ac[0] > 0.5


def high_share(f):
    spectrum = numpy.abs(numpy.fft.rfft(f * numpy.hanning(len(f)))) ** 2
    freqs = numpy.fft.rfftfreq(len(f), 1.0 / RATE)
    return 10 * numpy.log10(max(spectrum[freqs >= 3000].sum(), 1e-12) / max(spectrum.sum(), 1e-12))


def formants(f, order=12):
    """The first three formants in Hz by linear prediction on 10 kHz samples."""
    g = f[::1] if RATE == 10000 else numpy.interp(numpy.arange(0, len(f), RATE / 10000.0), numpy.arange(len(f)), f)
    g = numpy.append(g[0], g[1:] - 0.63 * g[:-1]) * numpy.hamming(len(g))
    r = numpy.correlate(g, g, "full")[len(g) - 1:len(g) + order]
    if r[0] <= 0:
        return []
    a = numpy.linalg.solve(numpy.array([[r[abs(i - j)] for j in range(order)] for i in range(order)]), r[1:])
    roots = [z for z in numpy.roots(numpy.concatenate(([1.0], -a))) if z.imag > 0]
    found = sorted(numpy.angle(z) * 10000 / (2 * numpy.pi) for z in roots
                   if -numpy.log(abs(z)) * 10000 / numpy.pi < 400)
    return [hz for hz in found if hz > 180][:3]


def burst(x, span=0.04):
    """The loudest 5 ms of the first span seconds against the loudest of the whole, in dB."""
    n = int(0.005 * RATE)
    fine = [level(x[i:i + n]) for i in range(0, len(x) - n, n)]
    return max(fine[:int(span / 0.005)]) - max(fine)


def traits(path):
    x = pcm(path)
    fs = frames(x)
    levels = [level(f) for f in fs]
    top = max(levels)
    sounding = [i for i, v in enumerate(levels) if v > top - 30]
    body = [fs[i] for i in sounding]
    voiced_frames = [f for f in body if voiced(f)]
    fm = [formants(f) for f in voiced_frames]
    fm = [v for v in fm if len(v) == 3]
    f123 = numpy.median(numpy.array(fm), axis=0) if fm else [float("nan")] * 3
    step = numpy.abs(numpy.diff(x))
    edge = int(0.02 * RATE)
    start, end = sounding[0] * int(STEP * RATE), sounding[-1] * int(STEP * RATE) + int(FRAME * RATE)
    inner = step[start + edge:end - edge]
    edges = numpy.concatenate((step[max(0, start - edge):start + edge], step[max(0, end - edge):end + edge]))
    click = 20 * numpy.log10(max(edges.max(initial=0), 1e-9) / max(numpy.percentile(inner, 99) if len(inner) else 1e-9, 1e-9))
    return {
        "sounding": (sounding[-1] - sounding[0]) * STEP + FRAME,
        "voiced": len(voiced_frames) / max(1, len(body)),
        "friction": numpy.median([high_share(f) for f in body]),
        "f1": f123[0], "f2": f123[1], "f3": f123[2],
        "burst": burst(x[start:end]),
        "click": click,
    }


def main(paths):
    print("%-32s %6s %6s %8s %6s %6s %6s %7s %6s" % ("file", "sound", "voiced", "friction", "F1", "F2", "F3",
                                                     "burst", "click"))
    for path in paths:
        t = traits(path)
        print("%-32s %5.2fs %5.0f%% %6.1fdB %6.0f %6.0f %6.0f %5.1fdB %4.1fdB"
              % (os.path.basename(path), t["sounding"], 100 * t["voiced"], t["friction"], t["f1"], t["f2"], t["f3"],
                 t["burst"], t["click"]))


if __name__ == "__main__":
    main(sys.argv[1:])
