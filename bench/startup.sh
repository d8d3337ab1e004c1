#!/usr/bin/env bash
# The program's start-up side by side with the floor, a bare Qt window of the same size and controls
# (bench/StartupFloor.cpp), in the default font and again in the faces that the program draws with ("faces"): the
# second tells what drawing the form's fonts costs the toolkit itself. All three are launched in turn on one Xvfb
# server, in one D-Bus session, with the same environment, and watched from outside by bench/StartupProbe.cpp. It
# reports medians and the program's ratio to each floor of:
#   mapped    the time from the launch to the window mapped on the X server (CLOCK_MONOTONIC; the probe sees the
#             map within tens of microseconds, but other work on the machine moves the medians by ten per cent and
#             more: compare runs made in the same conditions, at a quiet time);
#   drawn     the time from the launch to the last change of the screen before the program is idle: its first
#             frame drawn whole (the server's DAMAGE events on the root window);
#   cpu       the CPU time of all its threads until the program is idle (no thread ran for 300 ms), as the kernel
#             sums it for the ended child, in microseconds;
#   rss, hwm  the resident memory once idle (VmRSS) and its peak (VmHWM);
#   instr     the instructions executed from the launch to the idle window, counted under valgrind's callgrind: the
#             probe ends the program with SIGTERM once it is idle, which runs none of its code, so the count stops
#             there. Counted rather than timed, it varies by a few tenths of a per cent at most.
# A benchmark, not a test: it fails only when it cannot measure.
#   bench/startup.sh [launches [counted]]     15 timed launches and 3 counted ones of each by default
#   STARTUP_PROGRAM=path bench/startup.sh     measures another build of the program against the floor
#   STARTUP_LANGUAGE=ru bench/startup.sh      the program and the floor in another language (--language), in the same
#                                             environment: the floor then shows the language's texts
set -euo pipefail
[ -n "${STARTUP_PROGRAM:-}" ] && STARTUP_PROGRAM=$(realpath "$STARTUP_PROGRAM")
cd "$(dirname "$0")/.."

if [ "${1:-}" = --inside ]; then
    # On the X server, inside the D-Bus session; what anything says on stderr goes to the log.
    shift
    launches=$1 counted=$2 work=$3 language=$4
    shift 4 # the program and its arguments
    floor=(build/release/bench/StartupFloor ${language:+--language "$language"})
    probe=build/release/bench/StartupProbe
    field() { tr ' ' '\n' | sed -n "s/^$1=//p"; }
    # A launch that fails (one in hundreds did, on a busy machine) is run once more; the report tells why.
    watch() {
        "$probe" "$@" || {
            echo retried >>"$work/retried"
            "$probe" "$@"
        }
    }
    launch() { # name command...
        local line
        line=$(watch -- "${@:2}")
        for key in mapped_ms drawn_ms cpu_ms rss_kib hwm_kib; do
            field "$key" <<<"$line" >>"$work/$1.$key"
        done
    }
    count() { # name command...
        local line pid
        line=$(watch --quiet-ms 1000 --timeout-ms 300000 -- \
            valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.%p" "${@:2}")
        pid=$(field pid <<<"$line")
        sed -n 's/^summary: //p' "$work/callgrind.$pid" >>"$work/$1.instr"
    }
    # One launch of each first, unrecorded, so that all start with the files in the page cache.
    watch -- "${floor[@]}" >/dev/null
    watch -- "$@" >/dev/null
    # Alternating the order, so that a drift of the machine weighs on all alike.
    for ((i = 0; i < launches; i++)); do
        if ((i % 2 == 0)); then
            launch floor "${floor[@]}" && launch faces "${floor[@]}" --faces && launch program "$@"
        else
            launch program "$@" && launch faces "${floor[@]}" --faces && launch floor "${floor[@]}"
        fi
    done
    for ((i = 0; i < counted; i++)); do
        count floor "${floor[@]}" && count faces "${floor[@]}" --faces && count program "$@"
    done
    exit 0
fi

launches=${1:-15}
counted=${2:-3}
scripts/install-packages.sh xvfb xauth dbus-daemon dbus-bin valgrind fonts-liberation pkgconf libxcb1-dev libxcb-damage0-dev
cmake --preset release >/dev/null
cmake --build --preset release --target korvath-calculator StartupFloor StartupProbe
program=${STARTUP_PROGRAM:-build/release/app/korvath-calculator}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
# The same environment for all: a fresh runtime folder, the X platform, and no desktop's settings.
if ! XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
    dbus-run-session -- bench/startup.sh --inside "$launches" "$counted" "$work" "${STARTUP_LANGUAGE:-}" "$program" \
    ${STARTUP_LANGUAGE:+--language "$STARTUP_LANGUAGE"} 2>>"$work/stderr.log"; then
    echo "startup.sh: the measurement failed; what the programs said:" >&2
    cat "$work/stderr.log" >&2
    exit 1
fi

median() {
    sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
row() { # label key scale digits
    local floor faces program
    floor=$(median "$work/floor.$2")
    faces=$(median "$work/faces.$2")
    program=$(median "$work/program.$2")
    awk -v label="$1" -v f="$floor" -v g="$faces" -v p="$program" -v s="$3" -v d="$4" \
        'BEGIN { printf "%-28s %10.*f %10.*f %10.*f %8.3f %8.3f\n", label, d, f / s, d, g / s, d, p / s, p / f, p / g }'
}
echo "Start-up of $program${STARTUP_LANGUAGE:+ --language $STARTUP_LANGUAGE} against the floor window, medians"
echo "($launches timed launches and $counted counted under valgrind of each, in turn, on Xvfb 1024x768x24)"
printf '%-28s %10s %10s %10s %8s %8s\n' "" floor faces program /floor /faces
row "mapped (ms)" mapped_ms 1 1
row "drawn (ms)" drawn_ms 1 1
row "CPU time to idle (ms)" cpu_ms 1 1
row "resident when idle (MiB)" rss_kib 1024 1
row "peak resident (MiB)" hwm_kib 1024 1
((counted == 0)) || row "instructions (millions)" instr 1000000 2
if [ -f "$work/retried" ]; then
    echo "Launches that failed and were run once more: $(wc -l <"$work/retried"), for:"
    grep '^StartupProbe:' "$work/stderr.log"
fi
