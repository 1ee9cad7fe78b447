"""Turns a synthesised WAV into a shipped sound: trimmed, level-matched, AAC in 3GP.

Shared by the speech and effect generators. Depends on the sox and ffmpeg programs.
Invariant: a finished file is written under a temporary name and renamed, so a
cut-off run never leaves a half-written sound behind.
"""
import os
import re
import subprocess

RATE = 22050
BITRATE = "48k"


def build_jobs(environ=os.environ):
    """How many programs a generator may run at once: the job count of the make that
    runs it (-jN in MAKEFLAGS; 1 without -j), else one per CPU."""
    flags = environ.get("MAKEFLAGS")
    if flags is None and "MAKELEVEL" not in environ:
        return os.cpu_count() or 2
    match = re.search(r"(?:^|\s)-[a-zA-Z]*j(\d*)", flags or "")
    if not match:
        return 1
    return int(match.group(1)) if match.group(1) else os.cpu_count() or 2


def run(args, **kw):
    """Runs a program; raises with its error output when it fails."""
    done = subprocess.run(args, capture_output=True, text=True, **kw)
    if done.returncode != 0:
        raise RuntimeError("%s failed: %s" % (" ".join(map(str, args)), done.stderr.strip()[-400:]))
    return done


def levels(wav):
    """(RMS level, peak level) in dBFS of a WAV file."""
    stats = run(["sox", str(wav), "-n", "stats"]).stderr
    rms = float(re.search(r"RMS lev dB\s+(-?[\d.]+|-inf)", stats).group(1).replace("-inf", "-120"))
    peak = float(re.search(r"Pk lev dB\s+(-?[\d.]+|-inf)", stats).group(1).replace("-inf", "-120"))
    return rms, peak


def finish(raw_wav, out_3gp, work_dir, trim=True, rms_target=-18.0, peak_limit=-1.0, loop=False):
    """Resamples to mono, trims silence at both ends when asked, matches the RMS level to
    rms_target dBFS without the peak passing peak_limit, and encodes AAC in a 3GP file.
    A loop is filtered as three copies in a row and the middle one is kept, so that
    the filters' start-up does not break the join."""
    mono = os.path.join(work_dir, "mono.wav")
    inputs = [str(raw_wav)] * (3 if loop else 1)
    effects = ["highpass", "50"]
    if loop:
        samples = round(float(run(["soxi", "-D", str(raw_wav)]).stdout) * RATE)
        effects += ["rate", str(RATE), "trim", "%ds" % samples, "%ds" % samples]
    elif trim:
        # Keep a breath of quiet at each end so the first sound is not clipped.
        effects += ["silence", "1", "0.002", "-52d", "reverse", "silence", "1", "0.002", "-52d", "reverse",
                    "pad", "0.03", "0.06"]
    run(["sox"] + inputs + ["-r", str(RATE), "-c", "1", "-b", "16", mono] + effects)
    rms, peak = levels(mono)
    if peak <= -100:
        raise RuntimeError("%s is silent" % raw_wav)
    gain = min(rms_target - rms, peak_limit - peak)
    level = os.path.join(work_dir, "level.wav")
    run(["sox", mono, level, "gain", "%.2f" % gain])
    tmp = str(out_3gp) + ".part.3gp"
    # A loop gets more bits: coding noise at the join is heard once per repeat.
    run(["ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-i", level, "-c:a", "aac",
         "-b:a", "96k" if loop else BITRATE,
         "-ar", str(RATE), "-ac", "1", "-f", "3gp", tmp])
    os.replace(tmp, out_3gp)
