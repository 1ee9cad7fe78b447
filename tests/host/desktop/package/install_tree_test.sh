#!/bin/sh
# Installs the build tree into a scratch prefix and checks what lands there:
# the program, its sound decoder module, the asset tree, icons, desktop entry,
# metainfo and docs, and no build file (CMake's, make's, ninja's or the speech
# generator's cache); the installed program finds the module for its first sound.
#   install_tree_test.sh BUILD-DIR
set -u
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > "$prefix.log" 2>&1 || { cat "$prefix.log"; rm -f "$prefix.log"; exit 1; }
rm -f "$prefix.log"
status=0
for wanted in bin/tamsel-crosswords share/tamsel-crosswords/assets/base share/applications/tamsel-crosswords.desktop \
        share/metainfo/org.tamsel.crosswords.metainfo.xml share/icons/hicolor/256x256/apps/tamsel-crosswords.png \
        share/man/man1/tamsel-crosswords.1.gz share/doc/tamsel-crosswords/copyright; do
    [ -e "$prefix/$wanted" ] || { echo "missing: $wanted"; status=1; }
done
junk="$(find "$prefix" \( -name CMakeFiles -o -name Makefile -o -name '*.cmake' -o -name '*.ninja' \
        -o -name speech-cache -o -name '*.stamp' -o -name CMakeCache.txt \) -print)"
if [ -n "$junk" ]; then
    echo "build files installed:"
    echo "$junk"
    status=1
fi
user="$prefix/run/user"
"$prefix/bin/tamsel-crosswords" --headless --frames 240 --user-dir "$user" --share-dir "$prefix/run/share" \
    > /dev/null 2>&1 || { echo "the installed program failed"; status=1; }
# In the package's private library folder, which is not one the linker searches.
module="$(find "$prefix/lib" -name tamsel-audio-decoder.so)"
case "$module" in
    "$prefix"/lib/*/tamsel-crosswords/tamsel-audio-decoder.so) ;;
    *) echo "the sound decoder module is not in lib/<multiarch>/tamsel-crosswords: ${module:-missing}"; status=1 ;;
esac
grep -q "sound decoder loaded from $prefix/bin/../lib/.*/tamsel-audio-decoder.so" "$user/tamsel.log" ||
    { echo "the installed program did not load its sound decoder:"; grep -i "decoder" "$user/tamsel.log"; status=1; }
exit $status
