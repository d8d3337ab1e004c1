#!/usr/bin/env bash
# Photographs the window as the program draws it on a plain X server, into screenshots/: the three pages as they
# start (spell-effect, skill-effect, damage) and after a calculation typed in with the keys (spell-result, which is
# also README.png; skill-result, a line longer than its box; damage-result, two creatures chosen by name, also
# README-creatures.png), the Battle page after its question (battle-result, also README-battle.png) and the odds of
# another (battle-odds, also README-odds.png). Then the same in Russian (-ru; spell-result-ru is also README-ru.png), at 150 % and 200 % (QT_SCALE_FACTOR; files ending
# -150 and -200) and in the dark palette of GNOME's Adwaita theme (-dark).
#   scripts/screenshots.sh [path/to/korvath-calculator]     (default: the release build, built first)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh xvfb xauth imagemagick xdotool fonts-liberation qt6-gtk-platformtheme qt6-translations-l10n
program=${1:-}
if [ -z "$program" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target korvath-calculator
    program=build/release/app/korvath-calculator
fi
mkdir -p screenshots
export PROGRAM=$program

# How each run of the program starts: on the X server, its window found and given the keyboard; shoot NAME then
# photographs the window as screenshots/NAME with the run's suffix.
launch='
        set -euo pipefail
        "$PROGRAM" &
        program_pid=$!
        trap "kill $program_pid" EXIT
        window=$(xdotool search --sync --onlyvisible --name "Korvath Calculator" | head -1)
        # Without a window manager nothing gives the window the keyboard, so it is given explicitly.
        xdotool windowfocus --sync "$window"
        shoot() {
            sleep 1 # no event tells when the window has been repainted
            import -window "$window" "screenshots/$1$SUFFIX.png"
        }
'

# photograph SUFFIX SCREEN [VARIABLE=value...]: runs of the program with the variables set, on a screen of that size,
# every picture named with the suffix.
photograph() {
    local suffix=$1 screen=$2
    shift 2
    SUFFIX=$suffix env "$@" xvfb-run -a -s "-screen 0 ${screen}x24" bash -c "$launch"'
        # The focus starts on the tab strip, where Right and Left turn the pages.
        shoot spell-effect
        xdotool key Right
        shoot skill-effect
        xdotool key Right
        shoot damage
        # Expert Fire Magic, the Orb of Tempestuous Fire, spell power 5, Fireball, then Enter on Calculate.
        xdotool key Left Left Tab Tab End Tab Tab Tab Tab Tab space Tab Tab Tab Tab Tab Tab
        xdotool key ctrl+a 5 Tab Tab Home Down Down Down Down shift+Tab Return
        shoot spell-result
        # Back to the tab strip past the spell, the result and its working, then Estates (the eleventh skill) at
        # Basic, then Enter on Calculate.
        xdotool key Tab Tab Tab Tab Right Tab Tab Home Down Down Down Down Down Down Down Down Down Down Tab Home Tab Return
        shoot skill-result
        # Back to the tab strip past the result and its working; then ten of the creature that "archan" finds
        # first, the Archangel, against the one "black d" finds, the Black Dragon; then Enter on Calculate.
        xdotool key Tab Tab Tab Right Tab Tab Tab Tab ctrl+a 1 0 Tab
        xdotool type archan
        xdotool key Return Tab Tab Tab
        xdotool type "black d"
        xdotool key Return Tab Return
        shoot damage-result
    '
    # The Battle page in a run of its own, from the tab strip: 10 Pikemen with Expert Offense and Bless strike
    # 5 Black Dragons whose hero has Basic Armorer; the answer is shown beside the Pikemen'"'"'s stack.
    SUFFIX=$suffix env "$@" xvfb-run -a -s "-screen 0 ${screen}x24" bash -c "$launch"'
        sleep 1
        # Into the first stack past the rules and the stacks'"'"' own tabs; Offense is six fields after the quantity, Bless
        # three after Offense; eleven back is the stacks'"'"' tabs, where Right opens the enemy'"'"'s.
        xdotool key Right Right Right Tab Tab Tab
        xdotool type Pikeman
        xdotool key Return Tab ctrl+a 1 0 Tab Tab Tab Tab Tab Tab End Tab Tab Tab Home Down
        xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab \
            shift+Tab shift+Tab Right Tab
        xdotool type "Black Dragon"
        # Armorer is eight fields after the quantity; Calculate sixteen after Armorer.
        xdotool key Return Tab ctrl+a 5 Tab Tab Tab Tab Tab Tab Tab Tab Home Down
        xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Return
        # Back to the first stack, with the mouse: its tab sits at the top left of the page, 45, 226 at 100 %.
        sleep 1
        read -r x y < <(awk -v scale="${QT_SCALE_FACTOR:-1}" '"'"'BEGIN { printf "%d %d\n", 45 * scale, 226 * scale }'"'"')
        xdotool mousemove --window "$window" "$x" "$y" click 1
        shoot battle-result
    '
    # The odds in a run of their own, from the tab strip: 50 Swordsmen strike 51 Swordsmen, then the odds'"'"' tab,
    # two to the right of the stacks'"'"' tabs, which stand two fields before each stack'"'"'s quantity.
    SUFFIX=$suffix env "$@" xvfb-run -a -s "-screen 0 ${screen}x24" bash -c "$launch"'
        sleep 1
        xdotool key Right Right Right Tab Tab Tab
        xdotool type Swordsman
        xdotool key Return Tab ctrl+a 5 0 shift+Tab shift+Tab Right Tab
        xdotool type Swordsman
        xdotool key Return Tab ctrl+a 5 1 shift+Tab shift+Tab Right
        # The fight is worked out meanwhile; shoot waits a second.
        shoot battle-odds
    '
}

photograph "" 1024x768
cp screenshots/spell-result.png screenshots/README.png
cp screenshots/damage-result.png screenshots/README-creatures.png
cp screenshots/battle-result.png screenshots/README-battle.png
cp screenshots/battle-odds.png screenshots/README-odds.png
# The same in Russian, as the environment of a Russian desktop asks for it; the names typed are English, which
# every language finds too.
photograph -ru 1024x768 LANGUAGE=ru LC_ALL= LANG=ru_RU.UTF-8
cp screenshots/spell-result-ru.png screenshots/README-ru.png
# The window at 200 % is 1422 × 1118 pixels: the screen is large enough to photograph it whole.
photograph -150 1600x1200 QT_SCALE_FACTOR=1.5
photograph -200 1600x1200 QT_SCALE_FACTOR=2
# The dark palette a GNOME user gets with the Adwaita-dark theme for legacy applications: Qt reads it through its
# GTK 3 platform theme (qt6-gtk-platformtheme), here asked for directly.
photograph -dark 1024x768 QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
ls screenshots/*.png
