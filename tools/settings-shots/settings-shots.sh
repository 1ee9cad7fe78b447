#!/bin/sh
# Pictures of the settings screens: the settings panel, a child page, a choice
# list, a web page row, the themes list, a play screen's options popup and its
# "More Settings", each at 1024x768 and 1920x1080, headless.
# Usage: tools/settings-shots/settings-shots.sh PROGRAM ASSETS OUTDIR
set -eu
program=$1 assets=$2 out=$3
here=$(dirname "$0")
mkdir -p "$out"
for size in 1024x768 1920x1080; do
    for shot in panel child choice web themes popup more; do
        user=$(mktemp -d)
        "$program" --assets "$assets" --headless --window "$size" --input "$here/$shot.txt" --frames 3000 \
            --screenshot "$out/$shot-$size.png" --user-dir "$user" > "$out/$shot-$size.log" 2>&1
        rm -rf "$user"
    done
done
