#!/usr/bin/env bash
# The Windows program asked from a terminal, under Wine: answers and tables on standard output, a prompt on standard
# error with status 2, bad input as one line with status 1, and nothing else on either stream.
#   tests/TestExeCommandLine.sh WINE korvath-calculator.exe VERSION
set -uo pipefail
wine=$1 program=$2 version=$3
passed=0 failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# check NAME STATUS OUTPUT ERRORS ARGUMENTS...: the program's status and both streams, whole. Windows ends its text
# lines with CR LF; the expected texts are written with LF.
check() {
    local name=$1 status=$2 output=$3 errors=$4
    shift 4
    "$wine" "$program" "$@" >"$scratch/out" 2>"$scratch/err"
    local got_status=$?
    local got_output got_errors
    got_output=$(tr -d '\r' <"$scratch/out"; echo .)
    got_errors=$(tr -d '\r' <"$scratch/err"; echo .)
    if [[ $got_status == "$status" && $got_output == "$output." && $got_errors == "$errors." ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        printf 'FAIL: %s\n  status %s, expected %s\n  output: %q\n  expected: %q\n  errors: %q\n  expected: %q\n' \
            "$name" "$got_status" "$status" "${got_output%.}" "$output" "${got_errors%.}" "$errors"
    fi
}

check "version" 0 "korvath-calculator $version"$'\n' "" --version
check "a question" 0 $'165 HP\n' "" spell --spell Fireball --fire Expert --orb fire --power 5
check "a table in CSV" 0 "quantity,min_damage,min_kills,average_damage,average_kills,max_damage,max_kills,prompt
10,25,1,31,1,37,1,
11,27,1,34,1,41,1,
12,30,1,37,1,45,1,
13,32,1,40,1,48,1,
14,35,1,43,1,52,2,
" "" damage --attack 12 --defense 7 --min 2 --max 3 --hp 25 --quantity 10..14
check "a prompt" 2 "" $'Minimum damage must be lower than the maximum damage.\n' damage --min 5 --max 3
check "a prompt in a table" 2 "min,min_damage,min_kills,average_damage,average_kills,max_damage,max_kills,prompt
2,2,2,2,2,2,2,
3,,,,,,,Minimum damage must be lower than the maximum damage.
" "" damage --min 2..3 --max 2
check "a number out of range" 1 "" \
    $'korvath-calculator: --attack: \'100\' is not a whole number from 1 to 99, nor a range a..b of them.\n' \
    damage --attack 100
check "a misspelt name" 1 "" \
    $'korvath-calculator: --spell: \'Firebal\' is not a choice; did you mean \'Fireball\'?\n' spell --spell Firebal
check "not a command" 1 "" \
    $'korvath-calculator: \'spel\' is not a command; did you mean \'spell\'?\n' spel

help=$("$wine" "$program" --help 2>&1 | tr -d '\r')
if [[ $help == "Usage: korvath-calculator [options]"* ]]; then
    passed=$((passed + 1))
else
    failed=$((failed + 1))
    printf 'FAIL: help\n  got: %q\n' "$help"
fi

echo "$passed passed, $failed failed"
((failed == 0))
