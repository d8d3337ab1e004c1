#!/usr/bin/env bash
# The manual page: groff, man and lexgrog (which builds the whatis entry) read it without a warning, and it names
# every option of every command as the program's help lists them.
#   tests/TestManual.sh PROGRAM MANUAL-PAGE
set -uo pipefail
# The help the program writes is in the environment's language: the options are looked for in the English one.
unset LANGUAGE LC_ALL LC_MESSAGES LANG
program=$1 page=$2
passed=0 failed=0

fail()
{
    failed=$((failed + 1))
    printf 'FAIL: %s\n' "$1"
}

warnings=$(groff -ww -man -z -rCHECKSTYLE=3 "$page" 2>&1)
[[ -z $warnings ]] && passed=$((passed + 1)) || fail "groff warns: $warnings"
warnings=$(MANWIDTH=80 man --warnings -l -E UTF-8 "$page" 2>&1 >/dev/null)
[[ -z $warnings ]] && passed=$((passed + 1)) || fail "man warns: $warnings"
if whatis=$(lexgrog "$page") && [[ $whatis == *'"korvath-calculator - '* ]]; then
    passed=$((passed + 1))
else
    fail "lexgrog finds no NAME section: $whatis"
fi

text=$(MANWIDTH=1000 man -l -E UTF-8 "$page" 2>/dev/null)
for command in spell skill damage battle creatures; do
    for option in $("$program" "$command" --help | sed -n 's/^  \(-h, \)\{0,1\}\(--[a-z-]*\).*/\2/p'); do
        [[ $text == *"$option"* ]] && passed=$((passed + 1)) || fail "$command $option is not in the manual"
    done
done

echo "manual: $passed passed, $failed failed"
((failed == 0))
