"""Turns a synthesised WAV into a shipped sound: trimmed, level-matched, AAC in 3GP.

Shared by the speech and effect generators. Depends on the sox and ffmpeg programs.
Invariants: a trim never cuts into sound above the take's noise floor (onsets and
stop releases are kept with a guard of quiet around them); no decoded sample of a
finished file reaches full scale; a finished file is written under a temporary
name and renamed, so a cut-off run never leaves a half-written sound behind.
"""
import array
import math
import os
import re
import subprocess

RATE = 22050
BITRATE = "48k"
FRAME = 0.005            # seconds of one envelope frame
FLOOR_MARGIN_DB = 10.0   # sound is what stands this far above the noise floor...
RANGE_DB = 60.0          # ...and within this range of the loudest frame
GUARD_BEFORE = 0.06      # quiet kept before the first sound and after the last
# A faint lead-in this far below the loudest frame, cut off from what follows by this much
# quiet, is the voice's breath before a vowel, not speech: it would make the word start late.
BLIP_DB = 40.0
BLIP_GAP = 0.04
GUARD_AFTER = 0.09
CEILING_DB = -1.0        # decoded peaks stay below this
# Below about 90 Hz the word voice has nothing a listener needs, only the thump
# where a vowel closes onto a consonant; two passes give a steep edge.
# A gentle compander then lifts the weak fricatives (/f/, /θ/) nearer the vowels.
SPEECH_FILTER = ["highpass", "90", "highpass", "90",
                 "compand", "0.003,0.05", "-80,-80,-60,-56,-45,-37,-30,-25,-20,-17,0,-8"]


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


def samples(path):
    """Mono 16-bit samples at RATE of any sound file ffmpeg reads."""
    raw = subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-i", str(path), "-f", "s16le", "-ac", "1",
                          "-ar", str(RATE), "-"], capture_output=True, check=True).stdout
    return array.array("h", raw)


def frame_levels(pcm):
    """dBFS of each FRAME-long stretch of pcm."""
    n = max(1, int(FRAME * RATE))
    out = []
    for i in range(0, len(pcm), n):
        chunk = pcm[i:i + n]
        mean = sum(x * x for x in chunk) / max(1, len(chunk))
        out.append(10 * math.log10(max(mean, 1e-3) / 32768 ** 2))
    return out


def sound_span(pcm):
    """(first, last) seconds of the sound above the noise floor of pcm; None when all is quiet.
    The floor is the level of the quietest tenth of the frames."""
    frames = frame_levels(pcm)
    if not frames:
        return None
    floor = sorted(frames)[len(frames) // 10]
    threshold = max(floor + FLOOR_MARGIN_DB, max(frames) - RANGE_DB)
    loud = [i for i, level in enumerate(frames) if level > threshold]
    if not loud:
        return None
    first = 0
    gaps = [k for k in range(1, len(loud)) if (loud[k] - loud[k - 1]) * FRAME >= BLIP_GAP]
    for k in gaps:
        if max(frames[loud[first]:loud[k - 1] + 1]) >= max(frames) - BLIP_DB:
            break
        first = k
    return loud[first] * FRAME, (loud[-1] + 1) * FRAME


def loudness(path):
    """EBU R128 integrated loudness of a sound file in LUFS; quiet padding lets a sound
    shorter than the 0.4 s measuring block be measured whole."""
    err = run(["ffmpeg", "-nostdin", "-hide_banner", "-i", str(path), "-af", "apad=pad_dur=0.5,ebur128",
               "-f", "null", "-"]).stderr
    found = re.findall(r"I:\s+(-?[\d.]+) LUFS", err)
    return float(found[-1]) if found else -70.0


def peak_db(pcm):
    top = max((abs(x) for x in pcm), default=0)
    return 20 * math.log10(max(top, 1) / 32768)


def encode(level_wav, out_3gp, loop):
    tmp = str(out_3gp) + ".part.3gp"
    # A loop gets more bits: coding noise at the join is heard once per repeat.
    run(["ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-i", level_wav, "-c:a", "aac",
         "-b:a", "96k" if loop else BITRATE, "-ar", str(RATE), "-ac", "1", "-f", "3gp", tmp])
    return tmp


def finish(raw_wav, out_3gp, work_dir, trim=True, rms_target=-18.0, peak_limit=-1.5, loop=False, lufs_target=None):
    """Resamples to mono, trims the quiet at both ends when asked (keeping a guard around the
    sound), matches the RMS level to rms_target dBFS without the peak passing peak_limit (or,
    given lufs_target, the loudness to it, a limiter holding the peaks under peak_limit, so a
    short burst such as a stop is as loud as a word), and encodes AAC in a 3GP file whose
    decoded peak stays below CEILING_DB. Returns the
    (first, last) seconds of the sound in the take when trimming, else None.
    A loop is filtered as three copies in a row and the middle one is kept, so that
    the filters' start-up does not break the join."""
    plain = os.path.join(work_dir, "plain.wav")
    mono = os.path.join(work_dir, "mono.wav")
    inputs = [str(raw_wav)] * (3 if loop else 1)
    if trim:
        run(["sox"] + inputs + ["-r", str(RATE), "-c", "1", "-b", "16", plain])
        pcm = samples(plain)
        # The span is found before filtering, so the kept part covers all the voice made.
        span = sound_span(pcm)
        if span is None:
            raise RuntimeError("%s is silent" % raw_wav)
        length = len(pcm) / RATE
        start, end = max(0.0, span[0] - GUARD_BEFORE), min(length, span[1] + GUARD_AFTER)
        # A take that starts or ends on its sound gets the missing quiet added.
        lead, tail = GUARD_BEFORE - (span[0] - start), GUARD_AFTER - (end - span[1]) + 0.03
        run(["sox", plain, mono, "trim", "%.4f" % start, "=%.4f" % end] + SPEECH_FILTER +
            ["fade", "t", "0.005", "0", "0.01", "pad", "%.4f" % lead, "%.4f" % tail])
    else:
        span = None
        effects = ["highpass", "50"]
        if loop:
            samples_in = round(float(run(["soxi", "-D", str(raw_wav)]).stdout) * RATE)
            effects += ["rate", str(RATE), "trim", "%ds" % samples_in, "%ds" % samples_in]
        run(["sox"] + inputs + ["-r", str(RATE), "-c", "1", "-b", "16", mono] + effects)
    rms, peak = levels(mono)
    if peak <= -100:
        raise RuntimeError("%s is silent" % raw_wav)
    if lufs_target is None:
        gain, limit = min(rms_target - rms, peak_limit - peak), None
    else:
        gain = lufs_target - loudness(mono)
        limit = peak_limit if peak + gain > peak_limit else None
    level = os.path.join(work_dir, "level.wav")
    # AAC can ring above the input's peak: lower the gain (and the limit, then giving nothing
    # back) until the decoded file stays under the ceiling.
    makeup = True
    for _ in range(6):
        if limit is None:
            run(["sox", mono, level, "gain", "%.2f" % gain])
        else:
            # what the limiter takes from the peaks is given back as gain, until the loudness is reached
            for _ in range(3 if makeup else 1):
                run(["ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-i", mono, "-af",
                     "volume=%.2fdB,alimiter=limit=%.4f:attack=1:release=20:level=false:latency=true"
                     % (gain, 10 ** (limit / 20)), "-c:a", "pcm_s16le", level])
                short = lufs_target - loudness(level) if makeup else 0
                if short < 0.3:
                    break
                gain += short
        tmp = encode(level, out_3gp, loop)
        over = peak_db(samples(tmp)) - CEILING_DB
        if over < 0:
            break
        gain -= over + 0.5
        if limit is not None:
            limit -= over + 0.5
            makeup = False
    else:
        raise RuntimeError("%s still reaches full scale after encoding" % raw_wav)
    os.replace(tmp, out_3gp)
    return span
