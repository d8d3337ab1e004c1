#!/usr/bin/env bash
# Photographs the window's three pages, as the program draws them on a plain X server, into screenshots/:
#   scripts/screenshots.sh [path/to/calculator]     (default: the release build, built first)
# The window starts with the focus on the tab strip, so the Right key turns the pages.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh xvfb xauth imagemagick xdotool fonts-liberation
program=${1:-}
if [ -z "$program" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target calculator
    program=build/release/ui/calculator
fi
mkdir -p screenshots
export PROGRAM=$program
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    "$PROGRAM" &
    program_pid=$!
    trap "kill $program_pid" EXIT
    window=$(xdotool search --sync --name "Korvath Calculator")
    # Without a window manager nothing gives the window the keyboard, so it is given explicitly.
    xdotool windowfocus --sync "$window"
    for page in spell-effect skill-effect damage; do
        sleep 1 # no event tells when a page has been painted
        import -window "$window" "screenshots/$page.png"
        xdotool key Right
    done
'
ls screenshots/*.png
