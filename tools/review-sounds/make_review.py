#!/usr/bin/env python3
"""Writes a listening page: every shipped sound with its text, playable in a browser.

Owns <out>/index.html and <out>/audio/ (M4A copies of the 3GP files, same AAC stream).
Depends on the speech plan in tools/speech and on ffmpeg; reads the built asset tree.
Invariant: a sound that is missing from the tree is listed as missing, never hidden.
"""
import argparse
import concurrent.futures
import html
import os
import pathlib
import subprocess
import sys
import urllib.parse

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "speech"))
sys.path.insert(0, str(HERE.parent / "sfx"))
import audio  # noqa: E402
import make_sfx  # noqa: E402
import make_speech  # noqa: E402
import make_speech_fr  # noqa: E402


def sections(word_list, labels):
    items = make_speech.plan(word_list, labels, make_speech.HERE / "sounds.tsv")
    sounds = [("base/element/%s.3gp" % i.key, i.key, i.caption) for i in items if i.engine == "espeak"]
    words = [("base/element/%s.3gp" % i.key, i.key, i.caption) for i in items if i.engine == "flite"]
    effects = [(path, name, name) for name, (path, _, _) in make_sfx.EFFECTS.items()]
    effects += [(copy, copy, "long sound") for copy in make_sfx.COPIES]
    return [("Letter and phonic sounds", sounds), ("Words", words), ("Effects and music", effects)]


def french_sections(word_list, voice_table, labels):
    items = make_speech_fr.plan(word_list, voice_table, labels)
    rows = {engine: [("%s/%s.3gp" % (make_speech_fr.FOLDER, i.key), i.key, i.caption) for i in items
                     if i.engine == engine] for engine in ("espeak-fr", "pico")}
    return [("French phonic sounds", rows["espeak-fr"]), ("French words", rows["pico"])]


def remux(source, target):
    """An M4A copy of a 3GP file (browsers differ on 3GP, all play AAC in M4A)."""
    subprocess.run(["ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-i", str(source), "-c", "copy",
                    "-f", "ipod", str(target)], check=True)


def duration(path):
    done = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0",
                           str(path)], capture_output=True, text=True)
    return done.stdout.strip() or "?"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--word-list", type=pathlib.Path)
    parser.add_argument("--labels", type=pathlib.Path)
    parser.add_argument("--assets", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--fr-word-list", type=pathlib.Path, help="the French list: its words and sounds too")
    parser.add_argument("--fr-voice-table", type=pathlib.Path)
    parser.add_argument("--fr-labels", type=pathlib.Path)
    args = parser.parse_args()
    (args.out / "audio").mkdir(parents=True, exist_ok=True)
    groups = sections(args.word_list, args.labels)
    if args.fr_word_list:
        groups[2:2] = french_sections(args.fr_word_list, args.fr_voice_table, args.fr_labels)
    jobs = []
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        for _, rows in groups:
            for path, name, _ in rows:
                source = args.assets / path
                if source.exists():
                    target = args.out / "audio" / (path.replace("/", "_")[:-4] + ".m4a")
                    jobs.append((path, pool.submit(remux, source, target), pool.submit(duration, source),
                                 pool.submit(audio.loudness, source)))
        done = {path: (remux_job.result(), length.result(), lufs.result())[1:]
                for path, remux_job, length, lufs in jobs}
    parts = ["<!doctype html><meta charset='utf-8'><title>Sounds</title>",
             "<style>body{font-family:sans-serif}td{padding:2px 8px}.missing{color:#b00}</style>"]
    for title, rows in groups:
        parts.append("<h2>%s (%d)</h2><table>" % (html.escape(title), len(rows)))
        for path, name, caption in rows:
            cells = "<td>%s</td><td><code>%s</code></td>" % (html.escape(caption), html.escape(path))
            if path in done:
                clip = "audio/" + path.replace("/", "_")[:-4] + ".m4a"
                cells += "<td>%s s</td><td>%.1f LUFS</td><td><audio controls preload='none' src='%s'></audio></td>" % (
                    done[path][0], done[path][1], html.escape(urllib.parse.quote(clip), quote=True))
            else:
                cells += "<td class='missing' colspan='3'>missing</td>"
            parts.append("<tr>%s</tr>" % cells)
        parts.append("</table>")
    (args.out / "index.html").write_text("\n".join(parts) + "\n", encoding="utf-8")
    print("review-sounds: %s" % (args.out / "index.html"))


if __name__ == "__main__":
    main()
