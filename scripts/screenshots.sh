#!/usr/bin/env bash
# Photographs the window as the program draws it on a plain X server, into screenshots/: the three pages as they
# start, and README.png, the Spell Effect page after a calculation typed in with the keys.
#   scripts/screenshots.sh [path/to/korvath-calculator]     (default: the release build, built first)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh xvfb xauth imagemagick xdotool fonts-liberation
program=${1:-}
if [ -z "$program" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target korvath-calculator
    program=build/release/ui/korvath-calculator
fi
mkdir -p screenshots
export PROGRAM=$program
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    "$PROGRAM" &
    program_pid=$!
    trap "kill $program_pid" EXIT
    window=$(xdotool search --sync --onlyvisible --name "Korvath Calculator" | head -1)
    # Without a window manager nothing gives the window the keyboard, so it is given explicitly.
    xdotool windowfocus --sync "$window"
    shoot() {
        sleep 1 # no event tells when the window has been repainted
        import -window "$window" "screenshots/$1.png"
    }
    # The focus starts on the tab strip, where Right and Left turn the pages.
    shoot spell-effect
    xdotool key Right
    shoot skill-effect
    xdotool key Right
    shoot damage
    # Expert Fire Magic, the Orb of Tempestuous Fire, spell power 5, Fireball, then Enter on Calculate.
    xdotool key Left Left Tab Tab End Tab Tab Tab Tab Tab space Tab Tab Tab Tab Tab Tab
    xdotool key ctrl+a 5 Tab Tab Home Down Down Down Down shift+Tab Return
    shoot README
'
ls screenshots/*.png
