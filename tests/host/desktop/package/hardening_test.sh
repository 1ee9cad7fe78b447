#!/bin/sh
# Checks the program's hardening as readelf sees it: a position-independent
# executable, its relocations bound at start and made read-only (full RELRO),
# the stack protector in use and, in an optimised build, the fortified libc
# functions.
#   hardening_test.sh PROGRAM optimised|unoptimised
set -u
program="$1"
status=0
fail() { echo "$program: $1"; status=1; }
readelf -h "$program" | grep -q 'DYN (Position-Independent Executable' || fail "not a position-independent executable"
dynamic="$(readelf -d "$program")"
echo "$dynamic" | grep -q 'BIND_NOW' || fail "no BIND_NOW (link with -z now)"
readelf -lW "$program" | grep -q 'GNU_RELRO' || fail "no GNU_RELRO segment (link with -z relro)"
symbols="$(nm -D "$program")"
echo "$symbols" | grep -q '__stack_chk_fail' || fail "no stack protector (-fstack-protector-strong)"
if [ "$2" = optimised ]; then
    echo "$symbols" | grep -q '__[a-z]*_chk@' || fail "no fortified libc function (-D_FORTIFY_SOURCE)"
fi
exit $status
