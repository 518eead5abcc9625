#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a usable display (none set, a dead one, a platform that does not exist) the
# program prints one line that names what to set, in German and English, and exits 1.
set -u
program="$1"
status=0
check() {
    what="$1"
    shift
    out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1 </dev/null)
    code=$?
    lines=$(printf '%s\n' "$out" | wc -l)
    if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] ||
        ! printf '%s' "$out" | grep -q 'grafische Anzeige' ||
        ! printf '%s' "$out" | grep -q 'graphical display'; then
        echo "FAIL $what: exit $code, $lines lines:"
        printf '%s\n' "$out"
        status=1
    else
        echo "ok   $what: $out"
    fi
}
check "no DISPLAY" -u DISPLAY
check "a dead display" DISPLAY=:987
check "a platform that does not exist" DISPLAY=:987 QT_QPA_PLATFORM=bogus
exit $status
