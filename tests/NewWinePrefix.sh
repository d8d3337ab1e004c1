#!/usr/bin/env bash
# A new Wine prefix for the Windows build's tests, at WINEPREFIX, so that every run starts from a bare Windows.
# Wine's offers to download Mono and Gecko are turned down by WINEDLLOVERRIDES, which the test preset sets.
#   tests/NewWinePrefix.sh WINE
set -euo pipefail
wine=$1
rm -rf "$WINEPREFIX"
"$wine" wineboot --init
"${wine%64}server64" -w
# Without a window manager on the test display, Wine draws the windows' frames itself rather than wait for one to
# map each window, which it gives up on after two seconds.
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
"${wine%64}server64" -w
# Debian's Wine looks for its own fonts (fonts-wine: Tahoma, MS Sans Serif, Marlett...) beside its data folder
# rather than in it, and so finds none; a Windows has them in its Fonts folder, where Wine finds them too.
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
