#!/usr/bin/env bash
# Times whole runs of the program writing tables of about a million rows (the most a table holds) into a pipe, and
# prints rows per second for each: the best of three runs by wall-clock time, and the processor time of that run.
#   bench/table-benchmark.sh PROGRAM
set -euo pipefail
program=${1:?usage: bench/table-benchmark.sh PROGRAM}

# name | rows | the program's arguments
tables=(
    "damage csv, three values|1000000|damage --attack 20 --defense 9 --min 2 --max 7 --quantity 1..1000 --hp 1..1000"
    "damage csv, one value|1000000|damage --attack 30 --min 4 --max 4 --quantity 1..1000 --hp 1..1000"
    "damage csv, half prompts|998001|damage --min 1..999 --max 1..999 --quantity 50"
    "damage text, three values|1000000|damage --min 2 --max 7 --quantity 1..1000 --hp 1..1000 --format text"
    "spell csv|98010|spell --spell Implosion --sorcery Expert --power 1..99 --level 1..99 --spell-specialist 1..10"
)

printf '%-26s %8s %8s %11s %8s %11s\n' table rows "wall s" "rows/s" "cpu s" "cpu rows/s"
TIMEFORMAT='%R %U %S'
for table in "${tables[@]}"; do
    IFS='|' read -r name rows line <<<"$table"
    read -ra arguments <<<"$line"
    best=
    for _ in 1 2 3; do
        # The time of the pipeline: the program and wc, whose share is small. A table with prompts ends with 2.
        measured=$({ time "$program" "${arguments[@]}" | wc -l >/dev/null || true; } 2>&1)
        read -r wall user system <<<"$measured"
        if [[ -z $best ]] || awk -v a="$wall" -v b="$best" 'BEGIN { exit !(a < b) }'; then
            best=$wall
            cpu=$(awk -v a="$user" -v b="$system" 'BEGIN { print a + b }')
        fi
    done
    awk -v name="$name" -v rows="$rows" -v wall="$best" -v cpu="$cpu" \
        'BEGIN { printf "%-26s %8d %8.3f %11.0f %8.3f %11.0f\n", name, rows, wall, rows / wall, cpu, rows / cpu }'
done
