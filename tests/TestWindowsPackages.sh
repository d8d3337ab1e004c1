#!/usr/bin/env bash
# What a Windows user downloads, tried under Wine on an X display: the installer, silently for all users and for the
# current user alone, with and without Add to PATH; the installed program's window, opened by typing its name with no
# arguments, photographed; the silent uninstaller, after which the files and the registry are as before, PATH byte for
# byte; and the zip, whose two programs run from wherever it is unpacked.
#   tests/TestWindowsPackages.sh WINE INSTALLER ZIP VERSION SCREENSHOT
# Needs WINEPREFIX, a display, xdotool, xwininfo, ImageMagick's import and unzip.
set -uo pipefail
wine=$1 installer=$2 zip=$3 version=$4 screenshot=$5
wineserver=${wine%64}server64
drive=$WINEPREFIX/drive_c
user_profile=$drive/users/$(id -un)
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\org.korvath.Calculator'
user_environment='HKCU\Environment'
machine_environment='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'
passed=0 failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Once the Wine server of the test before has ended: tests/RunUnderWine.sh says why.
"$wineserver" -w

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
value() {
    "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
registry_value() { value "$1\\$key" "$2"; }

# A key's values exactly as stored, in the bytes of a .reg file.
export_key() {
    "$wine" reg export "$1" "$2" /y >/dev/null 2>&1
}

# What a new cmd prints for korvath-calculator --version, asked by name in a folder without the program: found only
# through PATH.
version_by_name() {
    (cd "$scratch" && "$wine" cmd /c korvath-calculator --version 2>&1 | tr -d '\r')
}
found_by_name() { version_by_name | grep -c "^korvath-calculator $version\$"; }

# The program's window, once shown and painted; nothing when it does not show within a minute.
shown_window() {
    local window
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Korvath Calculator$' | head -n 1)
    [ -n "$window" ] && sleep 2 # no event tells when Wine has painted the window
    echo "$window"
}

# The installed program typed by name with no arguments, as in a terminal: korvath-calculator.com opens the window and
# returns at once, leaving it open. The window is photographed, then closed as its close button would.
open_window() {
    local folder=$1 status window size
    timeout 30 "$wine" "$folder/korvath-calculator.com"
    status=$?
    check "the .com without arguments returns at once" "$status" 0
    window=$(shown_window)
    # Without a window manager Wine draws the frame itself: 4-pixel borders and a 23-pixel caption.
    size=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
    check "the installed program's window: a client area of 711 x 559 in Wine's frame" "$size" "719x586"
    import -window "$window" "$screenshot"
    "$wine" taskkill /im korvath-calculator.exe >/dev/null 2>&1
    "$wineserver" -w
}

# install MODE HIVE FOLDER STARTMENU ENVIRONMENT LOOKUP [/AddToPath]: installs silently in the mode, checks the files,
# the shortcut, the entry among the installed apps and PATH in the mode's environment key, then runs the entry's own
# silent uninstall command and checks nothing is left and the environment is as it was. With LOOKUP "by-name", a new
# cmd finds the program by name only while it is installed with /AddToPath.
install() {
    local mode=$1 hive=$2 folder=$3 start_menu=$4 environment=$5 lookup=$6 add_to_path=${7:-}
    local before after path_before
    before=$(prefix_files)
    export_key "$environment" "$scratch/environment-before.reg"
    path_before=$(value "$environment" Path)
    [ "$lookup" = by-name ] && check "$mode: not found by name before installing" "$(found_by_name)" 0
    "$wine" "$installer" /S "/$mode" ${add_to_path:+"$add_to_path"}
    "$wineserver" -w
    check "$mode: installed files" "$(cd "$folder" 2>/dev/null && ls)" \
        $'Uninstall.exe\nkorvath-calculator.com\nkorvath-calculator.exe'
    check "$mode: Start menu shortcut" "$(ls "$start_menu" 2>/dev/null | grep -c '^Korvath Calculator.lnk$')" 1
    check "$mode: name" "$(registry_value "$hive" DisplayName)" "Korvath Calculator"
    check "$mode: version" "$(registry_value "$hive" DisplayVersion)" "$version"
    check "$mode: publisher" "$(registry_value "$hive" Publisher)" "Merek Toldane"
    local windows_folder
    windows_folder=$(registry_value "$hive" InstallLocation)
    check "$mode: icon" "$(registry_value "$hive" DisplayIcon)" "$windows_folder\\korvath-calculator.exe,0"
    check "$mode: version of the installed program" \
        "$("$wine" "$folder/korvath-calculator.com" --version | tr -d '\r')" "korvath-calculator $version"

    if [ -n "$add_to_path" ]; then
        # At the end of PATH, where a closing separator stays closing; a second install adds nothing more.
        local path_after
        if [[ -z $path_before ]]; then
            path_after=$windows_folder
        elif [[ $path_before == *';' ]]; then
            path_after="$path_before$windows_folder;"
        else
            path_after="$path_before;$windows_folder"
        fi
        check "$mode $add_to_path: PATH" "$(value "$environment" Path)" "$path_after"
        [ "$lookup" = by-name ] &&
            check "$mode $add_to_path: found by name in a new cmd" "$(version_by_name)" "korvath-calculator $version"
        "$wine" "$installer" /S "/$mode" "$add_to_path"
        "$wineserver" -w
        check "$mode $add_to_path: PATH after installing again" "$(value "$environment" Path)" "$path_after"
    else
        check "$mode: PATH untouched without /AddToPath" "$(value "$environment" Path)" "$path_before"
    fi

    [ "$mode" = AllUsers ] && [ -z "$add_to_path" ] && open_window "$folder"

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
    export_key "$environment" "$scratch/environment-after.reg"
    check "$mode $add_to_path: the environment, PATH and all, byte for byte as before installing" \
        "$(cmp "$scratch/environment-before.reg" "$scratch/environment-after.reg" 2>&1)" ""
    [ "$lookup" = by-name ] && check "$mode $add_to_path: not found by name after uninstalling" "$(found_by_name)" 0
}

all_users_folder="$drive/Program Files/Korvath Calculator"
all_users_start_menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs"
user_folder="$user_profile/AppData/Local/Programs/Korvath Calculator"
user_start_menu="$user_profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
install AllUsers HKLM "$all_users_folder" "$all_users_start_menu" "$machine_environment" by-name
install AllUsers HKLM "$all_users_folder" "$all_users_start_menu" "$machine_environment" by-name /AddToPath
install CurrentUser HKCU "$user_folder" "$user_start_menu" "$user_environment" by-name /AddToPath
# The user's own PATH, longer than NSIS's strings of 1024 characters, with a variable and a closing separator. Wine
# reads no more than 1023 characters of a PATH in the registry into a new program's environment, so a new cmd could
# not find the program at its end: here only the registry is checked.
long_path='%USERPROFILE%\bin'
for index in $(seq 100); do
    long_path+=";D:\\Tools\\Tool number $index"
done
"$wine" reg add "$user_environment" /v Path /t REG_EXPAND_SZ /d "$long_path;" /f >/dev/null
install CurrentUser HKCU "$user_folder" "$user_start_menu" "$user_environment" registry-only /AddToPath
"$wine" reg delete "$user_environment" /v Path /f >/dev/null

# The zip, unpacked into a folder with a space in its name: the .com finds the .exe beside it and passes a question on.
check "the zip holds the two programs alone" "$(unzip -Z1 "$zip" | sort)" \
    $'korvath-calculator.com\nkorvath-calculator.exe'
unzip -q "$zip" -d "$scratch/Unpacked here"
check "the unpacked .exe runs" "$("$wine" "$scratch/Unpacked here/korvath-calculator.exe" --version | tr -d '\r')" \
    "korvath-calculator $version"
check "the unpacked .com answers through the .exe beside it" \
    "$("$wine" "$scratch/Unpacked here/korvath-calculator.com" spell --spell Fireball --fire Expert --orb fire --power 5 |
        tr -d '\r')" "165 HP"

echo "$passed passed, $failed failed"
((failed == 0))
