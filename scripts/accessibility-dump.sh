#!/usr/bin/env bash
# Starts the program on a plain X server with the accessibility bus on and lists its window's focusable controls
# as a screen reader finds them (scripts/accessibility-dump.py); fails when one of them has no name.
#   scripts/accessibility-dump.sh [path/to/korvath-calculator]     (default: the release build, built first)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh xvfb xauth dbus at-spi2-core python3-pyatspi fonts-liberation
program=${1:-}
if [ -z "$program" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target korvath-calculator
    program=build/release/app/korvath-calculator
fi
export PROGRAM=$program
# A private session bus, on which asking for the accessibility bus starts it (at-spi2-core's D-Bus service) before
# the program and the dump look for it; the timeouts end a run that would hang. The daemons started on the way write
# to standard output, so it goes to standard error, and the dump writes to the standard output through fd 3.
timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash -c '
    set -euo pipefail
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
    # Qt turns its bridge on only when a screen reader asks for it, unless told to always.
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PROGRAM" &
    program_pid=$!
    trap "kill $program_pid" EXIT
    # The Python of the system, for which python3-pyatspi is installed, whatever else comes first in PATH.
    timeout 60 /usr/bin/python3 scripts/accessibility-dump.py >&3
' 3>&1 >&2
