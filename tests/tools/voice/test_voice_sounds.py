"""The built sound files decoded: AAC in 3GP, mono, plausible lengths, matched
loudness, no long silence before a word, every onset and release kept, no
sample at full scale, and a background loop whose end runs into its start
without a jump. Needs the `assets` target built."""
import array
import concurrent.futures
import json
import math
import os
import pathlib
import subprocess
import unittest

ASSETS = pathlib.Path(os.environ.get("TAMSEL_ASSETS", "")) / "base"
FRENCH = ASSETS.parent / "fr" / "element"
CACHE = pathlib.Path(os.environ.get("TAMSEL_SPEECH_CACHE", ""))
# the takes' spans of each language's folder: English in the cache, French in its "fr"
SPANS = {"base": CACHE / "spans.json", "fr": CACHE / "fr" / "spans.json"}
RATE = 22050
FRAME = 0.005


def probe(path):
    out = subprocess.run(["ffprobe", "-v", "error", "-show_entries",
                          "format=duration,format_name:format_tags=major_brand:stream=codec_name,channels",
                          "-of", "json", str(path)], capture_output=True, text=True, check=True).stdout
    info = json.loads(out)
    return info["format"], info["streams"][0]


def samples(path):
    raw = subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-i", str(path), "-f", "s16le", "-ac", "1",
                          "-ar", str(RATE), "-"], capture_output=True, check=True).stdout
    return array.array("h", raw)


def rms_db(pcm):
    mean = sum(x * x for x in pcm) / max(1, len(pcm))
    return 10 * math.log10(max(mean, 1e-9) / 32768 ** 2)


def lead_in(pcm, threshold=0.005):
    """Seconds before the first sample above threshold (of full scale)."""
    limit = threshold * 32768
    for i, x in enumerate(pcm):
        if abs(x) > limit:
            return i / RATE
    return len(pcm) / RATE


def sound_edges(pcm):
    """Seconds before the first and after the last frame within 40 dB of the loudest: a cut
    onset or release would put such a frame right at the edge."""
    n = int(FRAME * RATE)
    frames = [rms_db(pcm[i:i + n]) for i in range(0, len(pcm), n)]
    loud = [i for i, level in enumerate(frames) if level > max(frames) - 40]
    return loud[0] * FRAME, (len(frames) - loud[-1] - 1) * FRAME


class Sounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.files = sorted(ASSETS.rglob("*.3gp")) + sorted(FRENCH.glob("*.3gp"))
        with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
            cls.probed = dict(zip(cls.files, pool.map(probe, cls.files)))

    def test_every_file_is_mono_aac_in_3gp(self):
        self.assertGreater(len(self.files), 400)
        for path, (fmt, stream) in self.probed.items():
            self.assertEqual(stream["codec_name"], "aac", path)
            self.assertEqual(stream["channels"], 1, path)
            self.assertTrue(fmt["tags"]["major_brand"].startswith("3gp"), path)

    def test_lengths_suit_each_kind(self):
        bounds = [("-eng", 0.1, 1.6), ("-fra", 0.1, 1.6), ("element/", 0.2, 2.5), ("pool/chimes_2s", 1.8, 2.2),
                  ("pool/", 0.04, 2.5), ("chimes_word", 0.5, 2.5), ("background/", 30, 60)]
        for path, (fmt, _) in self.probed.items():
            low, high = next((lo, hi) for part, lo, hi in bounds if part in str(path))
            self.assertTrue(low <= float(fmt["duration"]) <= high, "%s lasts %s s" % (path, fmt["duration"]))

    @classmethod
    def spoken(cls):
        if not hasattr(cls, "_spoken"):
            paths = [p for p in cls.files if p.parent.name == "element"]
            with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
                cls._spoken = dict(zip(paths, pool.map(samples, paths)))
        return cls._spoken

    def test_speech_keeps_every_onset_and_release(self):
        spans = {folder: json.loads(path.read_text(encoding="utf-8")) for folder, path in SPANS.items()}
        for path, pcm in self.spoken().items():
            taken = spans[path.parent.parent.name]
            before, after = sound_edges(pcm)
            self.assertGreaterEqual(before, 0.02, "%s starts in the middle of a sound" % path.name)
            self.assertGreaterEqual(after, 0.02, "%s stops in the middle of a sound" % path.name)
            self.assertIn(path.stem, taken, path.name)
            self.assertGreaterEqual(len(pcm) / RATE, taken[path.stem], "%s is shorter than its take's sound" % path.name)

    def test_no_decoded_sample_reaches_full_scale(self):
        for path in self.files:
            pcm = self.spoken().get(path) or samples(path)
            self.assertLess(max(abs(x) for x in pcm), 32000, path.name)

    def test_speech_is_level_matched_and_starts_at_once(self):
        for path, pcm in self.spoken().items():
            self.assertTrue(-24 <= rms_db(pcm) <= -12, "%s at %.1f dB" % (path.name, rms_db(pcm)))
            # 60 ms of guard, plus the breath some takes draw before a stop's closure
            self.assertLess(lead_in(pcm), 0.3, path.name)

    def test_background_loop_joins_without_a_jump(self):
        pcm = samples(ASSETS / "background" / "forest_background_sound.3gp")
        steps = sorted(abs(pcm[i + 1] - pcm[i]) for i in range(0, len(pcm) - 1))
        usual = steps[int(len(steps) * 0.999)]
        self.assertLessEqual(abs(pcm[0] - pcm[-1]), usual)
        self.assertGreater(rms_db(pcm[-RATE:]), -50, "the loop does not fade out at its end")


if __name__ == "__main__":
    unittest.main()
