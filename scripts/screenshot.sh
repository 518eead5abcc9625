#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures of the real program in a private Xvfb display, driven by
# real X input:
#   scripts/screenshot.sh [BUILD_DIR] [OUT_DIR]
# screenshot.png: a 6 x 5 grid with four blocks and a random path; numbers.png: the same
# with the numbers at the crossings; step.png: step by step at (3, 1) with its window;
# worksheet.png: the two pages of a worksheet for a 4 x 4 grid with one block, side by side;
# window-1600.png: the window at 1600 x 1000 with a 12 x 12 grid; presentation.png: its
# presentation on a 1920 x 1080 screen; streets.png: a 6 x 5 grid with a closed street and
# two waypoints.
set -eu

build=${1:-build}
out=${2:-docs}
program="$build/app/trassola"
[ -x "$program" ] || { echo "build the program first: $program is missing" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)

# Xvfb picks a free display itself and names it.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
# The program's own settings and runtime files stay in the scratch folder.
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

"$program" &
app=$!

window=""
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Trassola$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"

# A size typed into a spinner, reached by its mnemonic (Alt+X, Alt+Y).
type_size() { # axis value
    xdotool key "alt+$1" ctrl+a type "$2"
    xdotool key Tab
    sleep 0.3
}

# Where a pure colour shows in the window: "x y" of its centre, in screen pixels.
centre_of() { # colour as #RRGGBB
    import -window "$window" "$work/find.png"
    convert "$work/find.png" -fill black +opaque "$1" -fill white -opaque "$1" \
        -format '%@' info: | {
        IFS='x+' read -r w h x y || true # no newline after the geometry
        echo "$((X + x + w / 2)) $((Y + y + h / 2))"
    }
}

# The lattice's crossings from where the start (yellow) and the goal (green) are drawn.
locate_lattice() { # size-x size-y
    set -- "$1" "$2" $(centre_of '#FFFF00') $(centre_of '#00FF00')
    sx=$1 sy=$2 x0=$3 y0=$4 gx=$5 gy=$6
}
crossing() { # x y: click on that crossing
    xdotool mousemove "$((x0 + ($gx - x0) * $1 / sx))" "$((y0 - (y0 - gy) * $2 / sy))" click 1
    sleep 0.2
}

type_size x 6
type_size y 5
locate_lattice 6 5
crossing 2 2
crossing 3 1
crossing 1 3
crossing 4 4
# Zufälliger Weg: the button below the family's radio buttons.
xdotool mousemove "$((X + 92))" "$((Y + 399))" click 1
xdotool mousemove "$((X + 5))" "$((Y + 600))"
sleep 0.5
import -window "$window" "$out/screenshot.png"

xdotool key ctrl+n
sleep 0.5
import -window "$window" "$out/numbers.png"
xdotool key ctrl+n

# Step by step up to (3, 1), which adds up 5 + 1 + 1: 23 steps in the order the program
# counts, on the grid with blocks at (1, 3), (2, 2) and (4, 1) (a change of the blocks
# also takes the random path away).
crossing 3 1
crossing 4 4
crossing 4 1
xdotool mousemove "$((X + 5))" "$((Y + 600))"
xdotool key F5
sleep 0.8
for _ in $(seq 22); do xdotool key Right; done
sleep 0.8
# The step panel is docked beside the lattice, inside the window, which grew for it.
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window "$window" "$out/step.png"
xdotool key Escape
sleep 0.3

# The window grown to 1600 x 1000, as maximised on a projector's screen of that size, with
# a 12 x 12 grid, its numbers and the coordinates; then the presentation of the same grid.
xdotool windowmove --sync "$window" 0 0 2>/dev/null || xdotool windowmove "$window" 0 0
xdotool windowsize --sync "$window" 1600 1000 2>/dev/null || xdotool windowsize "$window" 1600 1000
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 0.8
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove "$((X + 92))" "$((Y + 311))" click 1 # Zurücksetzen
type_size x 12
type_size y 12
xdotool key ctrl+n
sleep 0.3
xdotool key alt+a k # Ansicht → Koordinaten
sleep 0.5
xdotool mousemove "$((X + 5))" "$((Y + 600))"
import -window "$window" "$out/window-1600.png"
xdotool key F11
sleep 1
# Without a window manager, full screen is the screen's size at its corner.
for view in $(xdotool search --onlyvisible --name '^Trassola$'); do
    if [ "$view" != "$window" ]; then
        xdotool windowmove --sync "$view" 0 0 2>/dev/null || xdotool windowmove "$view" 0 0
        xdotool windowsize --sync "$view" 1920 1080 2>/dev/null || xdotool windowsize "$view" 1920 1080
    fi
done
sleep 1
import -window root "$out/presentation.png"
xdotool key Escape
sleep 0.5
xdotool windowsize --sync "$window" 784 619 2>/dev/null || xdotool windowsize "$window" 784 619
xdotool key ctrl+n
xdotool key alt+a k
sleep 0.3

# The worksheet of a 4 x 4 grid with the middle crossing blocked, through its menu item.
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool mousemove "$((X + 92))" "$((Y + 311))" click 1 # Zurücksetzen
sleep 0.2
type_size x 4
type_size y 4
locate_lattice 4 4
crossing 2 2
xdotool key alt+d
sleep 0.3
xdotool key a # Arbeitsblatt (PDF) …
sleep 1
xdotool key ctrl+a type "$work/worksheet.pdf"
xdotool key Return
for _ in $(seq 50); do [ -s "$work/worksheet.pdf" ] && break; sleep 0.1; done
pdftoppm -png -scale-to 374 "$work/worksheet.pdf" "$work/page"
convert "$work"/page-*.png -bordercolor '#808080' -border 1 +append "$out/worksheet.png"

# A 6 x 5 grid with a closed street, (3, 2)-(3, 3) closed by Shift+click on its middle, and
# two waypoints marked by Ctrl+click, A at (2, 2) and B at (4, 3); the pointer on A, so the
# figures name it, and the panel writes the count as the product over the legs.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 0.3
xdotool mousemove "$((X + 92))" "$((Y + 311))" click 1 # Zurücksetzen
type_size x 6
type_size y 5
locate_lattice 6 5
halfway() { # 2x 2y: the point (x, y) of the lattice, in half cells
    echo "$((x0 + (gx - x0) * $1 / (2 * sx))) $((y0 - (y0 - gy) * $2 / (2 * sy)))"
}
xdotool mousemove $(halfway 6 5) keydown shift click 1 keyup shift
sleep 0.2
xdotool mousemove $(halfway 4 4) keydown ctrl click 1 keyup ctrl
sleep 0.2
xdotool mousemove $(halfway 8 6) keydown ctrl click 1 keyup ctrl
sleep 0.2
xdotool mousemove $(halfway 4 4)
sleep 0.5
import -window "$window" "$out/streets.png"

# The browser edition in Debian's Chromium, headless, at a tablet's and a phone's size,
# opened by a link that carries a 6 x 5 grid with three blocked crossings.
page="file://$(realpath "$build/web/trassola.html")#grid=6x5&family=delannoy&blocks=2.2,3.1,5.3"
for shot in "web-tablet.png 1024,768" "web-phone.png 360,640"; do
    set -- $shot
    chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size="$2" \
        --screenshot="$out/$1" "$page" >/dev/null 2>&1
done

echo "wrote $out/screenshot.png, numbers.png, step.png, worksheet.png, window-1600.png, presentation.png, streets.png, web-tablet.png and web-phone.png"
