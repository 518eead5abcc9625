#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition compiles the QR code encoder that the desktop links, Debian's
# libqrcodegencpp, from that package's own source: qr-code-generator 1.8.0 as Debian's
# bookworm archive keeps it. Debian ships the library only compiled for the machine, so the
# source package is fetched by apt, through a configuration of its own that leaves the
# system's sources and lists alone, the tarball checked against the checksum of the signed
# .dsc, and unpacked outside the repository:
#     DIR/qr-code-generator-1.8.0/cpp/qrcodegen.cpp
# DIR defaults to ${XDG_CACHE_HOME:-~/.cache}/trassola, where CMake looks
# (TRASSOLA_QRCODEGEN_SOURCE). A second run finds it there and does nothing.
# Exit 0 when the source is there, 1 when it could not be fetched, 2 when what was fetched
# is not the tarball it should be.
set -eu

VERSION=1.8.0
TARBALL="qr-code-generator_${VERSION}.orig.tar.gz"
SHA256=2ec0a4d33d6f521c942eeaf473d42d5fe139abcfa57d2beffe10c5cf7d34ae60
DIR=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/trassola}
TARGET="$DIR/qr-code-generator-$VERSION"

if [ -f "$TARGET/cpp/qrcodegen.cpp" ] && [ -f "$TARGET/.sha256" ] &&
    [ "$(cat "$TARGET/.sha256")" = "$SHA256" ]; then
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/etc" "$work/src"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    >"$work/etc/sources.list"
# As root, apt hands downloads to its user _apt, who may not write into a private folder.
sandbox=""
if [ "$(id -u)" -eq 0 ]; then
    sandbox="-o APT::Sandbox::User=root"
fi
apt_private() {
    # shellcheck disable=SC2086 # empty or one option
    apt-get -qq $sandbox -o Dir::Etc::SourceList="$work/etc/sources.list" \
        -o Dir::Etc::SourceParts=/dev/null -o Dir::State::Lists="$work/lists" "$@"
}
echo "Fetching Debian's source of libqrcodegencpp ($VERSION) for the browser edition"
if ! apt_private update; then
    echo "The source of libqrcodegencpp could not be fetched (apt-get update failed)." >&2
    exit 1
fi
# apt-get source also asks for the package's debian.tar.xz, which some mirrors no longer
# hold; only the upstream tarball is needed, so its checksum, not apt's exit, decides.
(cd "$work/src" && apt_private --download-only source libqrcodegencpp-dev >/dev/null 2>&1) || true
if [ ! -f "$work/src/$TARBALL" ]; then
    echo "The source of libqrcodegencpp could not be fetched ($TARBALL is missing)." >&2
    exit 1
fi
got=$(sha256sum "$work/src/$TARBALL" | cut -d' ' -f1)
if [ "$got" != "$SHA256" ]; then
    echo "$TARBALL has the sha256 $got, not $SHA256: refused." >&2
    exit 2
fi
mkdir -p "$DIR"
rm -rf "$TARGET.new"
mkdir "$TARGET.new"
tar -xzf "$work/src/$TARBALL" -C "$TARGET.new" --strip-components=1
echo "$SHA256" >"$TARGET.new/.sha256"
rm -rf "$TARGET"
mv "$TARGET.new" "$TARGET"
