#!/usr/bin/python3
"""Reads an exported report archive the way a parent's programs would and
prints what they see, for the export end-to-end test:
  entries: NAME NAME            the archive's file names, sorted
  file: NAME                    before what is read from each file
  row: JSON                     each CSV row as Python's csv module reads it
  html: ok | html: ERROR        html5lib's strict parser on the HTML page
  scripts: N                    script elements in the page
  text: JSON                    the page's text
Usage: read_report.py ARCHIVE"""
import csv
import io
import json
import sys
import zipfile

import html5lib


def main(archive):
    with zipfile.ZipFile(archive) as z:
        names = sorted(z.namelist())
        print("entries: " + " ".join(names))
        for name in names:
            data = z.read(name).decode("utf-8-sig")
            print("file: " + name)
            if name.endswith(".csv"):
                for row in csv.reader(io.StringIO(data, newline="")):
                    print("row: " + json.dumps(row, ensure_ascii=False))
            elif name.endswith(".html"):
                try:
                    doc = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False).parse(data)
                except Exception as error:  # the strict parser raises on the first fault
                    print("html: " + repr(error))
                    continue
                print("html: ok")
                print("scripts: %d" % len(doc.findall(".//script")))
                print("text: " + json.dumps("".join(doc.itertext()), ensure_ascii=False))


if __name__ == "__main__":
    main(sys.argv[1])
