#!/usr/bin/env python3
"""Reads the word-picture table for the build: which SVG draws which image.

Owns the table format (image, emoji file stem or own:<file>.svg, word); knows
nothing of pixels or CMake beyond the line format it prints. A bad line is
skipped with one warning line on stderr, so one typo never stops the build.

  pictures.py list TABLE OWN_DIR EMOJI_DIR -> <image>|<emoji|own>|<svg> lines
"""
import os
import re
import sys

IMAGE = re.compile(r"^[A-Za-z0-9_.-]+\.png$")
STEM = re.compile(r"^[0-9a-f]+(-[0-9a-f]+)*$")
OWN = re.compile(r"^own:([A-Za-z0-9_.-]+\.svg)$")


def entries(table, own_dir, emoji_dir, warn):
    """(image, kind, svg path) of every usable line, in table order."""
    seen = set()
    with open(table, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            where = "%s:%d" % (table, number)
            if len(fields) < 2 or not IMAGE.match(fields[0]):
                warn("%s: skipping malformed line %r" % (where, line))
                continue
            image, source = fields[0], fields[1]
            if image in seen:
                warn("%s: skipping repeated image %s" % (where, image))
                continue
            own = OWN.match(source)
            if own:
                svg = os.path.join(own_dir, own.group(1))
                if not os.path.exists(svg):
                    warn("%s: %s needs the missing %s" % (where, image, svg))
                    continue
                kind = "own"
            elif STEM.match(source):
                svg, kind = os.path.join(emoji_dir, source + ".svg"), "emoji"
            else:
                warn("%s: %s has an unknown source %r" % (where, image, source))
                continue
            seen.add(image)
            yield image, kind, svg


def main(argv):
    if len(argv) != 5 or argv[1] != "list":
        sys.stderr.write(__doc__)
        return 2
    for image, kind, svg in entries(argv[2], argv[3], argv[4],
                                    lambda text: sys.stderr.write(text + "\n")):
        print("%s|%s|%s" % (image, kind, svg))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
