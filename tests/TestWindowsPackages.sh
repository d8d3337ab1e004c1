#!/usr/bin/env bash
# What a Windows user downloads, tried under Wine on an X display: the installer, silently for all users and for the
# current user alone; the installed program's window, photographed; the silent uninstaller, after which the files
# and the registry are as before; and the zip, which holds the executable alone.
#   tests/TestWindowsPackages.sh WINE INSTALLER ZIP VERSION SCREENSHOT
# Needs WINEPREFIX, a display, xdotool, xwininfo, ImageMagick's import and unzip.
set -uo pipefail
wine=$1 installer=$2 zip=$3 version=$4 screenshot=$5
wineserver=${wine%64}server64
drive=$WINEPREFIX/drive_c
user_profile=$drive/users/$(id -un)
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\org.korvath.Calculator'
passed=0 failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

check() {
    if [[ $2 == "$3" ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        printf 'FAIL: %s\n  got:      %s\n  expected: %s\n' "$1" "$2" "$3"
    fi
}

# Every file of the prefix but Wine's own bookkeeping and temporary files, one path a line. The current user's
# Programs folder is Windows' own, shared by every per-user install: made where it was missing, it stays.
prefix_files() {
    (cd "$drive" && find . -path ./windows -prune -o -path '*/Temp' -prune -o -path '*/AppData/Local/Programs' \
        -o -print | sort)
}

# The value of a registry entry, or nothing when the key or the value is missing.
registry_value() {
    "$wine" reg query "$1\\$key" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z]* *//p"
}

# The program's window, once shown and painted; nothing when it does not show within a minute.
shown_window() {
    local window
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Korvath Calculator$' | head -n 1)
    [ -n "$window" ] && sleep 2 # no event tells when Wine has painted the window
    echo "$window"
}

# install MODE HIVE FOLDER STARTMENU: installs silently in the mode, checks the files, the shortcut and the entry
# among the installed apps, then runs the entry's own silent uninstall command and checks nothing is left.
install() {
    local mode=$1 hive=$2 folder=$3 start_menu=$4
    local before after
    before=$(prefix_files)
    "$wine" "$installer" /S "/$mode"
    "$wineserver" -w
    check "$mode: installed files" "$(cd "$folder" 2>/dev/null && ls)" $'Uninstall.exe\nkorvath-calculator.exe'
    check "$mode: Start menu shortcut" "$(ls "$start_menu" 2>/dev/null | grep -c '^Korvath Calculator.lnk$')" 1
    check "$mode: name" "$(registry_value "$hive" DisplayName)" "Korvath Calculator"
    check "$mode: version" "$(registry_value "$hive" DisplayVersion)" "$version"
    check "$mode: publisher" "$(registry_value "$hive" Publisher)" "Merek Toldane"
    local windows_folder
    windows_folder=$(registry_value "$hive" InstallLocation)
    check "$mode: icon" "$(registry_value "$hive" DisplayIcon)" "$windows_folder\\korvath-calculator.exe,0"
    check "$mode: version of the installed program" \
        "$("$wine" "$folder/korvath-calculator.exe" --version | tr -d '\r')" "korvath-calculator $version"

    if [ "$mode" = AllUsers ]; then
        "$wine" "$folder/korvath-calculator.exe" &
        local program=$! window size
        window=$(shown_window)
        # Without a window manager Wine draws the frame itself: 4-pixel borders and a 23-pixel caption.
        size=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
        check "the installed program's window: a client area of 711 x 559 in Wine's frame" "$size" "719x586"
        import -window "$window" "$screenshot"
        kill "$program"
        "$wineserver" -w
    fi

    # Uninstalled as the Apps page of the settings would: with the command the entry names.
    local uninstall
    uninstall=$(registry_value "$hive" QuietUninstallString)
    check "$mode: quiet uninstall command" "$uninstall" "\"$windows_folder\\Uninstall.exe\" /$mode /S"
    "$wine" "$folder/Uninstall.exe" "/$mode" /S
    "$wineserver" -w
    after=$(prefix_files)
    check "$mode: files left after uninstalling" "$(diff <(echo "$before") <(echo "$after"))" ""
    local key_left
    key_left=$("$wine" reg query "$hive\\$key" >/dev/null 2>&1 && echo left)
    check "$mode: registry key left after uninstalling" "$key_left" ""
}

install AllUsers HKLM "$drive/Program Files/Korvath Calculator" \
    "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs"
install CurrentUser HKCU "$user_profile/AppData/Local/Programs/Korvath Calculator" \
    "$user_profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"

check "the zip holds the executable alone" "$(unzip -Z1 "$zip")" "korvath-calculator.exe"
unzip -q "$zip" -d "$scratch"
check "the unpacked executable runs" "$("$wine" "$scratch/korvath-calculator.exe" --version | tr -d '\r')" \
    "korvath-calculator $version"

echo "$passed passed, $failed failed"
((failed == 0))
