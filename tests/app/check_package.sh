#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from the build tree into a scratch folder and reads it back: a stripped
# binary, a maintainer with an e-mail address, the copyright file, the AppStream metadata
# and every icon size.
#   check_package.sh CPACK BUILD_DIR
set -eu
cpack="$1"
build="$2"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && "$cpack" -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
dpkg-deb -x "$deb" "$out/root"
fail=0
if readelf -S "$out/root/usr/bin/trassola" | grep -q '\.symtab'; then
    echo "FAIL the binary is not stripped"; fail=1
fi
if ! dpkg-deb -f "$deb" Maintainer | grep -Eq '^[^<]+ <[^@ ]+@[^> ]+>$'; then
    echo "FAIL maintainer without an e-mail form: $(dpkg-deb -f "$deb" Maintainer)"; fail=1
fi
for f in usr/share/doc/trassola/copyright usr/share/metainfo/org.trassola.Trassola.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/org.trassola.Trassola.svg; do
    [ -s "$out/root/$f" ] || { echo "FAIL missing $f"; fail=1; }
done
for n in 16 32 48 64 128 256; do
    f="usr/share/icons/hicolor/${n}x$n/apps/org.trassola.Trassola.png"
    [ -s "$out/root/$f" ] || { echo "FAIL missing $f"; fail=1; }
done
[ $fail -eq 0 ] && echo "ok: $(basename "$deb")"
exit $fail
