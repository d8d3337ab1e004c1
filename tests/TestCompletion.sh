#!/usr/bin/env bash
# The bash completion offers what the program takes: its commands, each command's options (as its help lists
# them), and the names and levels (as the program lists them for a name it does not know).
#   tests/TestCompletion.sh PROGRAM COMPLETION-FILE
set -uo pipefail
# The names the program lists are the environment's language's: these are the English ones.
unset LANGUAGE LC_ALL LC_MESSAGES LANG
program=$1
# shellcheck source=../packaging/korvath-calculator.bash-completion
source "$2"
passed=0 failed=0

# What the completion offers for the words, the last one being the one completed; one a line, in its order.
offered()
{
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    _korvath_calculator
    ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}"
}

# The names the program lists when the value is none of them: "...; choose A, B or C." gives A, B and C.
choices()
{
    "$program" "$@" 2>&1 | sed -n 's/.*; choose \(.*\)\.$/\1/p' | sed 's/ or /, /; s/, /\n/g'
}

# The options a command's help lists.
help_options()
{
    "$program" "$1" --help | sed -n 's/^  \(-h, \)\{0,1\}\(--[a-z-]*\).*/\2/p'
}

check()
{
    if [[ $2 == "$3" ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        printf 'FAIL: %s\n  offered:  %s\n  expected: %s\n' "$1" "${2//$'\n'/ | }" "${3//$'\n'/ | }"
    fi
}

check "commands" "$(offered korvath-calculator '')" "$(choices zzzzzz)"$'\n--language\n--help\n--version'
for command in spell skill damage battle creatures; do
    check "$command options" "$(offered korvath-calculator "$command" '' | sort)" "$(help_options "$command" | sort)"
done
check "spells" "$(offered korvath-calculator spell --spell '')" "$(choices spell --spell zzzzzz)"
for school in water fire air earth sorcery; do
    check "$school levels" "$(offered korvath-calculator spell --"$school" '')" "$(choices spell --"$school" zzzzzz)"
done
check "orbs" "$(offered korvath-calculator spell --orb '')" "$(choices spell --orb zzzzzz)"
check "skills" "$(offered korvath-calculator skill --skill '')" "$(choices skill --skill zzzzzz)"
check "skill levels" "$(offered korvath-calculator skill --skill-level '')" "$(choices skill --skill-level zzzzzz)"
check "damage spells" "$(offered korvath-calculator battle --spell '')" "$(choices battle --spell zzzzzz)"
# Every option of battle that its help shows taking a level offers the levels, and one taking a number nothing.
for option in $("$program" battle --help | sed -n 's/^  \(--[a-z-]*\) <level>.*/\1/p'); do
    check "battle $option levels" "$(offered korvath-calculator battle "$option" '')" \
        "$(choices battle "$option" zzzzzz)"
done
for option in $("$program" battle --help | sed -n 's/^  \(--[a-z-]*\) <n>.*/\1/p'); do
    check "battle $option takes a number" "$(offered korvath-calculator battle "$option" '')" ""
done
check "a creature for battle" "$(offered "$program" battle --attacker 'Black D')" "Black Dragon"
check "formats" "$(offered korvath-calculator damage --format '')" "$(choices damage --format zzzzzz)"
check "towns" "$(offered korvath-calculator creatures --town '')" "$(choices creatures --town zzzzzz)"
# The creatures' names come from the program, found as the command line names it.
check "every creature" "$(offered "$program" damage --defender '' | wc -l)" 141
check "creatures that begin as typed" "$(offered "$program" damage --attacker Arch)" $'Archer\nArchangel\nArch Mage\nArch Devil'
check "a creature after =" "$(offered "$program" damage --defender = 'Black D')" "Black Dragon"

check "language codes" "$(offered korvath-calculator creatures --language '')" $'en\nru\npl\nde\nfr\nzh'
check "a command after --language" "$(offered korvath-calculator --language fr cr)" "creatures"
check "a command after --language=" "$(offered korvath-calculator --language = fr sk)" "skill"
check "a command's options after --language" "$(offered korvath-calculator --language fr creatures --t)" "--town"
check "--language given is not offered again" "$(offered korvath-calculator --language fr creatures --l)" ""
check "creatures in the language given" "$(offered "$program" damage --language fr --attacker Archa)" "Archange"

check "names that begin as typed" "$(offered korvath-calculator spell --spell Fi)" $'Fireball\nFire Wall'
check "a name after =" "$(offered korvath-calculator skill --skill = Ea)" "Eagle Eye"
check "a name with a typed backslash" "$(offered korvath-calculator spell --spell 'Magic\ A')" "Magic Arrow"
check "the next orb after a comma" "$(offered korvath-calculator spell --orb fire,w)" "fire,water"
check "nothing for a number" "$(offered korvath-calculator spell --power '')" ""
check "an option given is not offered again" "$(offered korvath-calculator damage --hp 3 --h)" "--help"
check "nothing after an unknown command" "$(offered korvath-calculator spel --)" ""

echo "completion: $passed passed, $failed failed"
((failed == 0))
