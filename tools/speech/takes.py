"""Says a sound recipe into one WAV: a single synthesiser take, or takes put together.

Some isolated sounds are not in one take of the synthesiser: its /v/ is nearly all
hum, and the /k/ before the hiss of its x is barely heard. A recipe is synthesiser
input, or takes joined by " + " (said at once: a voiced hum and its hiss) or by
" > " (said in turn, the quiet between them cut: a burst, then a hiss); a take may
end in a gain such as " -4dB". Depends on sox.
"""
import os
import re
import tempfile

import audio

JOIN = re.compile(r"\s+([+>])\s+")
GAIN = re.compile(r"^(.*?)(?:\s+(-?\d+(?:\.\d+)?)dB)?$")
# quieter than this at either end of a take said in turn is the quiet that is cut
EDGE = ["silence", "1", "0.002", "-55d", "reverse", "silence", "1", "0.002", "-55d", "reverse"]


def parse(recipe):
    """(joiner or None, [(take text, gain in dB)]); one kind of joiner a recipe."""
    pieces = JOIN.split(recipe.strip())
    joiners = set(pieces[1::2])
    if len(joiners) > 1:
        raise ValueError("a recipe joins its takes one way: %r" % recipe)
    takes = []
    for piece in pieces[0::2]:
        text, gain = GAIN.match(piece).groups()
        takes.append((text, float(gain or 0)))
    return (joiners.pop() if joiners else None), takes


def phoneme_input(recipe):
    """The recipe with every take's text marked as phoneme input ([[...]]), joiners and gains kept."""
    joiner, parts = parse(recipe)
    said = ["[[%s]]%s" % (text, " %gdB" % gain if gain else "") for text, gain in parts]
    return (" %s " % joiner).join(said) if joiner else said[0]


def say(recipe, wav, speak):
    """Writes the recipe to wav; speak(text, wav) makes one take."""
    joiner, takes = parse(recipe)
    if joiner is None and not takes[0][1]:
        speak(takes[0][0], wav)
        return
    with tempfile.TemporaryDirectory() as work:
        parts = []
        for i, (text, gain) in enumerate(takes):
            raw, part = os.path.join(work, "raw%d.wav" % i), os.path.join(work, "part%d.wav" % i)
            speak(text, raw)
            audio.run(["sox", raw, part] + (EDGE if joiner == ">" else []) + ["gain", "%.2f" % gain])
            parts.append(part)
        # quiet around the whole, as a single take has, for the trim to find the sound against
        audio.run(["sox"] + (["-m"] if joiner == "+" else []) + parts + [str(wav), "pad", "0.1", "0.1"])
