#!/usr/bin/env python3
"""Reads the word-picture table for the build: which SVG draws which image.

Owns the table format (image, source, word) and the two touches a source may ask
for; knows nothing of pixels or CMake beyond the line format it prints. A source
is an emoji file stem or own:<file>.svg, then optionally #rrggbb (an own drawing's
white fill recoloured) and +outline (a thin dark outline, for pale pictures that
would fade into the pale card). A bad line is skipped with one warning line on
stderr, so one typo never stops the build.

  pictures.py list TABLE OWN_DIR EMOJI_DIR -> <image>|<emoji|own>|<svg>|<fill>|<outline> lines
  pictures.py draw IN.svg OUT.svg [--fill=RRGGBB] [--outline]   writes the touched drawing
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

IMAGE = re.compile(r"^[A-Za-z0-9_.-]+\.png$")
SOURCE = re.compile(r"^(?:(?P<stem>[0-9a-f]+(?:-[0-9a-f]+)*)|own:(?P<own>[A-Za-z0-9_.-]+\.svg))"
                    r"(?:#(?P<fill>[0-9a-fA-F]{6}))?(?P<outline>\+outline)?$")
SVG_NS = "http://www.w3.org/2000/svg"
OUTLINE_COLOUR = "#4a4a4a"
OUTLINE_WIDTH = 0.045  # of the drawing's width


def parse_source(source):
    """(emoji stem or None, own file or None, fill or "", outline) of a source; None when malformed."""
    m = SOURCE.match(source)
    if not m or (m.group("fill") and not m.group("own")):
        return None
    return m.group("stem"), m.group("own"), (m.group("fill") or "").lower(), bool(m.group("outline"))


def entries(table, own_dir, emoji_dir, warn):
    """(image, kind, svg path, fill, outline) of every usable line, in table order."""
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
            parsed = parse_source(source)
            if not parsed:
                warn("%s: %s has an unknown source %r" % (where, image, source))
                continue
            stem, own, fill, outline = parsed
            if own:
                svg, kind = os.path.join(own_dir, own), "own"
                if not os.path.exists(svg):
                    warn("%s: %s needs the missing %s" % (where, image, svg))
                    continue
            else:
                svg, kind = os.path.join(emoji_dir, stem + ".svg"), "emoji"
            seen.add(image)
            yield image, kind, svg, fill, outline


def draw(in_svg, out_svg, fill="", outline=False):
    """Writes in_svg with its white fills turned to fill and, when asked, a dark outline around
    everything it draws (the drawing dilated behind itself)."""
    ET.register_namespace("", SVG_NS)
    tree = ET.parse(in_svg)
    root = tree.getroot()
    if fill:
        for node in root.iter():
            if node.get("fill", "").lower() in ("#ffffff", "#fff", "white"):
                node.set("fill", "#" + fill)
    if outline:
        box = [float(v) for v in root.get("viewBox", "0 0 36 36").split()]
        width = box[2] * OUTLINE_WIDTH
        root.set("viewBox", "%g %g %g %g" % (box[0] - width, box[1] - width, box[2] + 2 * width, box[3] + 2 * width))
        drawing = ET.Element("{%s}g" % SVG_NS, {"filter": "url(#tamsel-outline)"})
        for child in list(root):
            root.remove(child)
            drawing.append(child)
        defs = ET.SubElement(root, "{%s}defs" % SVG_NS)
        ring = ET.SubElement(defs, "{%s}filter" % SVG_NS,
                             {"id": "tamsel-outline", "x": "-20%", "y": "-20%", "width": "140%", "height": "140%"})
        ET.SubElement(ring, "{%s}feMorphology" % SVG_NS,
                      {"in": "SourceAlpha", "operator": "dilate", "radius": "%g" % width, "result": "wide"})
        ET.SubElement(ring, "{%s}feFlood" % SVG_NS, {"flood-color": OUTLINE_COLOUR})
        ET.SubElement(ring, "{%s}feComposite" % SVG_NS, {"in2": "wide", "operator": "in", "result": "ring"})
        merge = ET.SubElement(ring, "{%s}feMerge" % SVG_NS)
        ET.SubElement(merge, "{%s}feMergeNode" % SVG_NS, {"in": "ring"})
        ET.SubElement(merge, "{%s}feMergeNode" % SVG_NS, {"in": "SourceGraphic"})
        root.append(drawing)
    tmp = out_svg + ".part"
    tree.write(tmp, encoding="utf-8", xml_declaration=False)
    os.replace(tmp, out_svg)


def main(argv):
    if len(argv) == 5 and argv[1] == "list":
        for image, kind, svg, fill, outline in entries(argv[2], argv[3], argv[4],
                                                       lambda text: sys.stderr.write(text + "\n")):
            print("%s|%s|%s|%s|%s" % (image, kind, svg, fill, "outline" if outline else ""))
        return 0
    options = argv[4:]
    fills = [a[len("--fill="):] for a in options if a.startswith("--fill=")]
    if len(argv) >= 4 and argv[1] == "draw" and len(fills) + options.count("--outline") == len(options):
        draw(argv[2], argv[3], fills[-1] if fills else "", "--outline" in options)
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
