#!/usr/bin/env bash
# The instructions of each calculation on its longest request, counted under valgrind's callgrind, against the budget
# bench/instruction-budget.txt keeps for it. Counted rather than timed, a count is the same at every run of the same
# binary, so a change that makes a calculation dearer is seen at once, however busy the machine.
#   bench/instruction-budget.sh BINARY           fails where a count is more than 25 % above its budget
#   bench/instruction-budget.sh BINARY --update  writes the counts as the new budgets
# BINARY is InstructionCount of an optimised build (build/release/bench/InstructionCount).
set -euo pipefail
binary=${1:?usage: bench/instruction-budget.sh BINARY [--update]}
budgets=$(dirname "$0")/instruction-budget.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/counts" "$binary" 2>"$work/log" ||
    { cat "$work/log" >&2; exit 1; }
# Each calculation is a dump of its own, named by the client request that wrote it.
for dump in "$work"/counts.*; do
    name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
    count=$(sed -n 's/^totals: //p' "$dump")
    echo "$name $count"
done >"$work/measured"

if [ "${2:-}" = --update ]; then
    {
        echo "# The instructions each calculation may take, counted by bench/instruction-budget.sh; a count more than"
        echo "# 25 % above its budget fails ./build.sh test. Written by 'bench/instruction-budget.sh BINARY --update'."
        cat "$work/measured"
    } >"$budgets"
    cat "$budgets"
    exit 0
fi

status=0
while read -r name count; do
    budget=$(awk -v name="$name" '$1 == name { print $2 }' "$budgets")
    if [ -z "$budget" ]; then
        echo "$name: $count instructions, and no budget in $budgets" >&2
        status=1
        continue
    fi
    ratio=$(awk -v c="$count" -v b="$budget" 'BEGIN { printf "%.3f", c / b }')
    if awk -v c="$count" -v b="$budget" 'BEGIN { exit !(c > 1.25 * b) }'; then
        echo "$name: $count instructions, ×$ratio its budget of $budget: more than 25 % dearer" >&2
        status=1
    else
        echo "$name: $count instructions, ×$ratio its budget of $budget"
    fi
done <"$work/measured"
exit $status
