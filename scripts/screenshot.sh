#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshot of the real program in a private Xvfb display:
#   scripts/screenshot.sh [BUILD_DIR] [OUT.png]
# It sets a 6 x 5 grid, blocks a few crossings with real clicks and grabs the window.
set -eu

build=${1:-build}
out=${2:-docs/screenshot.png}
program="$build/app/trassola"
[ -x "$program" ] || { echo "build the program first: $program is missing" >&2; exit 1; }

display=:$(( 90 + $$ % 400 ))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT INT TERM
export DISPLAY="$display"

for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
"$program" &
app=$!

window=""
for _ in $(seq 100); do
    window=$(xdotool search --sync --onlyvisible --name '^Trassola$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"

# The drawing area starts 184 pixels right of the window's left edge.
area_x=$((X + 184))
area_y=$Y
click() { xdotool mousemove "$((area_x + $1))" "$((area_y + $2))" click 1; sleep 0.2; }
type_size() { # spinner-y text
    xdotool mousemove "$((X + 130))" "$((Y + $1))" click --repeat 3 1
    xdotool key ctrl+a type "$2"
    xdotool key Tab
    sleep 0.2
}
type_size 37 6
type_size 69 5
# 6 x 5 in 600 x 600: cells of 75 x 85 pixels; crossing (x, y) at (75 (x + 1), 600 - 85 (y + 1)).
click 225 345 # (2, 2)
click 300 430 # (3, 1)
click 150 260 # (1, 3)
click 375 175 # (4, 4)
sleep 0.3
mkdir -p "$(dirname "$out")"
import -window "$window" "$out"
echo "wrote $out"
