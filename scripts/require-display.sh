#!/usr/bin/env bash
# Fails with one line when no desktop session can show a window: no X display or Wayland socket to reach.
set -euo pipefail
if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    socket=$WAYLAND_DISPLAY
    [ "${socket#/}" != "$socket" ] || socket=${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$socket
    [ -S "$socket" ] && exit 0
fi
if [ -n "${DISPLAY:-}" ]; then
    # A local display (":0", ":1.0") has its socket here; a remote one (host:10.0) cannot be checked without X tools.
    case $DISPLAY in
    :*) number=${DISPLAY#:} && [ -S "/tmp/.X11-unix/X${number%%.*}" ] && exit 0 ;;
    *) exit 0 ;;
    esac
fi
echo "No display to show the window on: run this from a desktop session (DISPLAY or WAYLAND_DISPLAY unset or unreachable)." >&2
exit 1
