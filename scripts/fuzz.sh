#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang and runs each for a bounded time from its seed corpus; any finding
# (a failed check, a sanitizer report, a crash, a timeout) stops the run with the target's output and a failure.
#   scripts/fuzz.sh [seconds per target]      30 seconds by default
# A finding is saved as build/fuzz/<target>-crash-...; replay it with build/fuzz/fuzz/<target> <file>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

cmake --preset fuzz
cmake --build --preset fuzz
for target in FuzzFieldText FuzzCalculations; do
    seeds=fuzz/corpus/${target#Fuzz}
    # New inputs go to a scratch corpus in the build tree; the seeds in the repository stay as they are.
    corpus=build/fuzz/corpus/$target
    log=build/fuzz/$target.log
    mkdir -p "$corpus"
    if ! build/fuzz/fuzz/$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="build/fuzz/$target-" "$corpus" "$seeds" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "$target: a finding; its input is saved beside $log" >&2
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: $runs executions in $seconds s, no finding"
done
