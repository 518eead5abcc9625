#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing Trassola need,
# and only those that are missing, so a second run costs a few dpkg queries.
set -eu

PACKAGES="
    cmake
    g++
    make
    qt6-base-dev
    qt6-base-dev-tools
    qt6-l10n-tools
    qt6-tools-dev
    qt6-translations-l10n
    qt6-svg-dev
    texlive-latex-base
    texlive-pictures
    poppler-utils
    librsvg2-bin
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    nlohmann-json3-dev
    libqrcodegencpp-dev
    zbar-tools
    fonts-dejavu-core
    fonts-urw-base35
    appstream
    desktop-file-utils
    xvfb
    xauth
    xdotool
    openbox
    x11-utils
    imagemagick
    at-spi2-core
    python3-pyatspi
    dbus-x11
    clang-14
    lld-14
    wasi-libc
    libc++-14-dev-wasm32
    libc++abi-14-dev-wasm32
    libclang-rt-14-dev-wasm32
    chromium
    firefox-esr
    webkit2gtk-driver
    nodejs
    openssl
    libxml2-utils
"

missing=""
for package in $PACKAGES; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    case "$status" in
        *" installed") ;;
        *) missing="$missing $package" ;;
    esac
done

# npm comes with some builds of nodejs; Debian's own package only where it is not there.
if ! command -v npm >/dev/null 2>&1; then
    missing="$missing npm"
fi

# The encoder's source for the browser edition (see the script). Without it, as without the
# wasm toolchain, CMake leaves the page out and says so; a tarball that is not Debian's stops.
qrcodegen_source() {
    status=0
    sh "$(dirname "$0")/qrcodegen-source.sh" || status=$?
    if [ "$status" -eq 2 ]; then
        exit 2
    fi
}

if [ -z "$missing" ]; then
    qrcodegen_source
    exit 0
fi

if ! command -v apt-get >/dev/null 2>&1; then
    echo "Trassola needs these Debian packages, which are not installed:" >&2
    echo "   $missing" >&2
    echo "This system has no apt-get; install them (or their equivalents) by hand, then run make again." >&2
    exit 1
fi

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi

echo "Installing the missing Debian packages:$missing"
$SUDO apt-get update -qq
# shellcheck disable=SC2086 # the list is meant to split into words
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
qrcodegen_source
