#!/usr/bin/env bash
# The Windows program asked from a terminal, under Wine. Both korvath-calculator.com, the console twin that a terminal
# finds first, and korvath-calculator.exe itself give answers and tables on standard output, a prompt on standard
# error with status 2, bad input as one line with status 1, and nothing else on either stream. Then as a user meets
# it in cmd, typed by name: a batch file's statuses in %errorlevel%; a table redirected to a file, which is the
# Linux program's table with CR LF line ends; in an interactive cmd, each answer before the next prompt; the .com
# without its .exe; and the .exe ended along with the .com.
#   tests/TestExeCommandLine.sh WINE korvath-calculator.exe korvath-calculator.com VERSION LINUX-PROGRAM
# Needs WINEPREFIX, tmux, and the Linux program built by the dev preset.
set -uo pipefail
wine=$1 exe=$2 com=$3 version=$4 linux_program=$5
passed=0 failed=0
scratch=$(mktemp -d)
tmux_socket=korvath-calculator-test-$$
trap 'tmux -L "$tmux_socket" kill-server 2>/dev/null; rm -rf "$scratch"' EXIT

if [ ! -x "$linux_program" ]; then
    echo "The Linux program $linux_program is missing: cmake --preset dev && cmake --build --preset dev" >&2
    exit 1
fi
# Once the Wine server of the test before has ended: tests/RunUnderWine.sh says why.
"${wine%64}server64" -w

# verdict NAME GOT EXPECTED
verdict() {
    if [[ $2 == "$3" ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        printf 'FAIL: %s\n  got:      %q\n  expected: %q\n' "$1" "$2" "$3"
        return 1
    fi
}

# check NAME STATUS OUTPUT ERRORS ARGUMENTS...: each program's status and both streams, whole. Windows ends its text
# lines with CR LF; the expected texts are written with LF.
check() {
    local name=$1 status=$2 output=$3 errors=$4
    shift 4
    local program
    for program in "$com" "$exe"; do
        "$wine" "$program" "$@" >"$scratch/out" 2>"$scratch/err"
        verdict "${program##*/}: $name: status" "$?" "$status"
        verdict "${program##*/}: $name: output" "$(tr -d '\r' <"$scratch/out"; echo .)" "$output."
        verdict "${program##*/}: $name: errors" "$(tr -d '\r' <"$scratch/err"; echo .)" "$errors."
    done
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
    $'korvath-calculator: --spell: \'Fierball\' is not a choice; did you mean \'Fireball\'?\n' spell --spell Fierball
check "not a command" 1 "" \
    $'korvath-calculator: \'spel\' is not a command; did you mean \'spell\'?\n' spel
# The .com passes its command line on as it came: quotes and spaces reach the .exe's arguments unchanged.
check "a quoted argument with two spaces" 1 "" \
    $'korvath-calculator: --spell: \'Magic  Arrow\' is not a choice; did you mean \'Magic Arrow\'?\n' \
    spell --spell "Magic  Arrow"

# The working's ×, ÷ and → to a file or a pipe: the same UTF-8 bytes as on Linux.
explain=(skill --skill Intelligence --skill-level Expert --level 3 --explain)
working=$("$linux_program" "${explain[@]}"; echo .)
check "the working in UTF-8" 0 "${working%.}" "" "${explain[@]}"

for program in "$com" "$exe"; do
    help=$("$wine" "$program" --help 2>&1 | tr -d '\r')
    verdict "${program##*/}: help" "${help%%$'\n'*}" "Usage: korvath-calculator [options]"
done

# A batch file in cmd, which finds korvath-calculator through PATH: the .com, first in PATHEXT.
folder=$("$wine" winepath -w "$(dirname "$com")" | tr -d '\r')
table=(damage --attack 12 --defense 7 --min 2..3 --max 3 --hp 25 --quantity 1..300)
printf '%s\r\n' "@echo off" "set PATH=$folder;%PATH%" \
    "korvath-calculator spell --spell Fireball --fire Expert --orb fire --power 5" "echo status %errorlevel%" \
    "korvath-calculator damage --min 5 --max 3" "echo status %errorlevel%" \
    "korvath-calculator damage --attack 100" "echo status %errorlevel%" \
    "korvath-calculator ${table[*]} > table.csv" "echo status %errorlevel%" >"$scratch/questions.cmd"
(cd "$scratch" && "$wine" cmd /c questions.cmd >"$scratch/transcript" 2>&1)
verdict "cmd: answers and statuses" "$(tr -d '\r' <"$scratch/transcript")" "165 HP
status 0
Minimum damage must be lower than the maximum damage.
status 2
korvath-calculator: --attack: '100' is not a whole number from 1 to 99, nor a range a..b of them.
status 1
status 0"
"$linux_program" "${table[@]}" | sed 's/$/\r/' >"$scratch/linux-table.csv"
verdict "cmd: a table in a file is the Linux program's, with CR LF line ends" \
    "$(cmp "$scratch/table.csv" "$scratch/linux-table.csv" 2>&1 && wc -l <"$scratch/table.csv")" 601

# An interactive cmd in a terminal, typed into as a user would: the answer comes before the next prompt, and the
# next command reads its status. The .exe alone would give the prompt back first and write over what follows.
pane() { tmux -L "$tmux_socket" capture-pane -p -t cmd | tr -d '\r' | sed '/^$/d'; }
# prompted [LINE]: waits up to a minute for the line typed on the screen, where given, and a prompt after it.
prompted() {
    for _ in $(seq 600); do
        { [ $# -eq 0 ] || pane | grep -qxF "$prompt$1"; } && [[ $(pane | tail -n 1) == "$prompt" ]] && return
        sleep 0.1
    done
}
# enter LINE: types the line and Enter once cmd prompts, and waits for its end.
enter() {
    tmux -L "$tmux_socket" send-keys -t cmd -l "$1"
    tmux -L "$tmux_socket" send-keys -t cmd Enter
    prompted "$1"
}
prompt="$("$wine" winepath -w "$scratch" | tr -d '\r')>"
tmux -u -L "$tmux_socket" new-session -d -s cmd -x 200 -y 50 -c "$scratch" env LC_ALL=C.UTF-8 "$wine" cmd
# Keys sent before cmd reads its console would be lost.
prompted
enter "set PATH=$folder;%PATH%"
enter "korvath-calculator spell --spell Fireball --fire Expert --orb fire --power 5"
enter "echo status %errorlevel%"
screen=$(pane)
# A console reads bytes in its own code page: the working reaches it as characters, not as UTF-8 bytes misread.
enter "korvath-calculator ${explain[*]}"
verdict "an interactive cmd: the working's signs" "$(pane | grep -cxF '  100 × 1.1499999999999999 = 114.99999999999999 → 114')" 1
verdict "an interactive cmd: the answer before the prompt, then its status" \
    "$(start="${prompt}korvath-calculator" awk 'index($0, ENVIRON["start"]) == 1 { found = 1 } found' <<<"$screen")" \
    "${prompt}korvath-calculator spell --spell Fireball --fire Expert --orb fire --power 5
165 HP
${prompt}echo status %errorlevel%
status 0
${prompt}" || printf '  the whole screen:\n%s\n' "$screen"

# The .com alone, with no .exe beside it: one line saying what it cannot start, and status 1.
mkdir "$scratch/alone"
cp "$com" "$scratch/alone/"
"$wine" "$scratch/alone/korvath-calculator.com" --version >"$scratch/out" 2>"$scratch/err"
verdict "the .com alone: status" "$?" 1
verdict "the .com alone: what it cannot start" \
    "$(tr -d '\r' <"$scratch/err" | grep -c '^korvath-calculator: cannot start .*\\korvath-calculator\.exe: ')" 1

# The .com ended from outside, as Ctrl+C ends it on Windows, where its console's default handling ends a console
# program at once: the .exe it started ends too. (Under Wine, a terminal's Ctrl+C reaches every Wine process in it,
# the .exe among them, and so would prove nothing.) The .exe is held writing its table into a pipe nobody reads yet.
mkdir "$scratch/unpacked"
cp "$exe" "$com" "$scratch/unpacked/"
unpacked_exe="$("$wine" winepath -w "$scratch/unpacked" | tr -d '\r')\\korvath-calculator.exe"
running_pattern=$(sed 's/[][\\.*^$]/\\&/g' <<<"$unpacked_exe")
running() { pgrep -f "$running_pattern" >/dev/null; }
mkfifo "$scratch/pipe"
exec 3<>"$scratch/pipe"
"$wine" "$scratch/unpacked/korvath-calculator.com" damage --quantity 1..1000 --hp 1..1000 >"$scratch/pipe" 2>/dev/null &
for _ in $(seq 300); do
    running && break
    sleep 0.1
done
verdict "the .exe runs under the .com" "$(running && echo running)" running
"$wine" taskkill /f /im korvath-calculator.com >/dev/null 2>&1
for _ in $(seq 300); do
    running || break
    sleep 0.1
done
verdict "the .exe ends with the .com" "$(running && echo running)" "" || kill $(pgrep -f "$running_pattern")
exec 3<&-
wait

echo "$passed passed, $failed failed"
((failed == 0))
