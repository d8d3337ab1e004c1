#!/usr/bin/env bash
# Compares what two builds of the program show, pixel for pixel, on a plain X server: the three pages, three open
# lists, a tooltip and the message box (each a photograph of the whole screen), and the window's icon as it reaches
# the desktop. For changes that must not alter a pixel, such as start-up work.
#   scripts/compare-window.sh OLD-PROGRAM NEW-PROGRAM [FOLDER]
# Prints each picture's count of differing pixels and exits with 1 when any differs. The photographs are kept in
# FOLDER/old and FOLDER/new when a folder is given.
set -euo pipefail
[ $# -eq 2 ] || [ $# -eq 3 ] || {
    echo "usage: scripts/compare-window.sh OLD-PROGRAM NEW-PROGRAM [FOLDER]" >&2
    exit 2
}
old=$(realpath "$1")
new=$(realpath "$2")
if [ $# -eq 3 ]; then
    mkdir -p "$3"
    work=$(realpath "$3")
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
cd "$(dirname "$0")/.."
scripts/install-packages.sh xvfb xauth imagemagick xdotool x11-utils fonts-liberation

mkdir -p -m 700 "$work/runtime"
# Same server and environment for both builds, one after the other.
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    photograph() { # program folder
        mkdir -p "$2"
        "$1" 2>/dev/null &
        local pid=$!
        local window
        window=$(xdotool search --sync --onlyvisible --name "Korvath Calculator" | head -1)
        xdotool windowfocus --sync "$window"
        shoot() {
            sleep 1 # no event tells when the screen has been repainted
            import -window root "$2/$1.png"
        }
        close() {
            xdotool key "$1"
            sleep 0.5
        }
        xprop -id "$window" _NET_WM_ICON >"$2/icon.txt"
        # The focus starts on the tab strip; Tab then goes to the page'\''s first control, Space opens a list.
        shoot spell-page "$2"
        xdotool key Tab space
        shoot water-list "$2"
        # Fourteen stops on to the spell list (the disabled field is passed over), fifteen back to the strip. A key
        # sent while a list is closing can be lost, hence the pauses.
        close Escape
        xdotool key $(printf "Tab %.0s" {1..14}) space
        shoot spell-list "$2"
        close Escape
        xdotool key $(printf "shift+Tab %.0s" {1..15}) Right
        shoot skill-page "$2"
        xdotool key Tab Tab space
        shoot skill-list "$2"
        close Escape
        xdotool key shift+Tab shift+Tab Right
        shoot damage-page "$2"
        xdotool mousemove --window "$window" 50 60
        shoot tooltip "$2"
        xdotool click 1
        shoot message "$2"
        close Return
        shoot after-message "$2"
        kill "$pid"
        wait "$pid" || true
    }
    photograph "$0" "$2/old"
    photograph "$1" "$2/new"
' "$old" "$new" "$work"

differing=0
for picture in "$work"/old/*.png; do
    name=$(basename "$picture" .png)
    pixels=$(compare -metric AE "$picture" "$work/new/$name.png" /dev/null 2>&1 || true)
    echo "$name: $pixels pixels differ"
    [ "$pixels" = 0 ] || differing=1
done
if cmp -s "$work/old/icon.txt" "$work/new/icon.txt"; then
    echo "window icon: the same"
else
    echo "window icon: differs"
    differing=1
fi
exit $differing
