#!/usr/bin/env python3
"""Particle property lists from the emitter table.

Owns the complete key set of an emitter and its defaults; the table lists
only what differs. Writes every key of every file, so the engine never falls
back on a default of its own; an unknown key in the table is an error.

  particles.py TABLE OUTDIR   -> OUTDIR/<name>.plist for each emitter
"""
import json
import os
import plistlib
import sys

COLOURS = ("startColor", "startColorVariance", "finishColor", "finishColorVariance")
CHANNELS = ("Red", "Green", "Blue", "Alpha")

DEFAULTS = {
    "maxParticles": 100, "duration": -1.0, "emitterType": 0,
    "particleLifespan": 1.0, "particleLifespanVariance": 0.0,
    "angle": 90.0, "angleVariance": 0.0, "speed": 0.0, "speedVariance": 0.0,
    "gravityx": 0.0, "gravityy": 0.0,
    "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
    "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
    "sourcePositionx": 512.0, "sourcePositiony": 384.0,
    "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
    "startParticleSize": 32.0, "startParticleSizeVariance": 0.0,
    "finishParticleSize": 32.0, "finishParticleSizeVariance": 0.0,
    "rotationStart": 0.0, "rotationStartVariance": 0.0,
    "rotationEnd": 0.0, "rotationEndVariance": 0.0,
    "blendFuncSource": 770, "blendFuncDestination": 771,
    "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0, "minRadiusVariance": 0.0,
    "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "textureFileName": "",
}
INTEGERS = {"maxParticles", "emitterType", "blendFuncSource", "blendFuncDestination"}
BLENDS = {0, 1, 770, 771}


def emitter(name, entry):
    """The full key map of one emitter; raises ValueError on a bad entry."""
    out = {}
    for key, value in DEFAULTS.items():
        value = entry.get(key, value)
        out[key] = int(value) if key in INTEGERS else value
        if key not in INTEGERS and key != "textureFileName":
            out[key] = float(value)
    for key in COLOURS:
        rgba = entry.get(key, [0.0, 0.0, 0.0, 0.0] if "Variance" in key else [1.0] * 4)
        if len(rgba) != 4 or not all(0.0 <= c <= 1.0 for c in rgba):
            raise ValueError("%s: %s needs four values in 0..1" % (name, key))
        for channel, c in zip(CHANNELS, rgba):
            out[key + channel] = float(c)
    unknown = set(entry) - set(DEFAULTS) - set(COLOURS) - {"about"}
    if unknown:
        raise ValueError("%s: unknown keys %s" % (name, ", ".join(sorted(unknown))))
    if out["emitterType"] not in (0, 1) or not out["textureFileName"]:
        raise ValueError("%s: emitterType must be 0 or 1 and a texture is needed" % name)
    if out["blendFuncSource"] not in BLENDS or out["blendFuncDestination"] not in BLENDS:
        raise ValueError("%s: unknown blend function" % name)
    if out["maxParticles"] <= 0 or (out["duration"] <= 0 and out["duration"] != -1):
        raise ValueError("%s: needs particles and a duration > 0 or -1" % name)
    return out


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        table = json.load(f)["emitters"]
    os.makedirs(argv[2], exist_ok=True)
    try:
        files = {name: emitter(name, entry) for name, entry in table.items()}
    except ValueError as error:
        sys.stderr.write("particles: %s\n" % error)
        return 1
    for name, keys in files.items():
        with open(os.path.join(argv[2], name), "wb") as f:
            plistlib.dump(keys, f, sort_keys=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
