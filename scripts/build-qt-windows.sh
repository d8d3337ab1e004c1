#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows once, from Debian's own qt6-base source of the Qt installed here, and keeps
# it in a cache folder named by Qt version and target, which every later build on this machine reuses. Prints that
# folder. Needs the packages build.sh installs for the Windows build.
#   scripts/build-qt-windows.sh
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
target=x86_64-w64-mingw32

# The source must be the Qt that is installed, whose moc, rcc and uic the cross build runs.
debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${debian_version#*:}
qt_version=${qt_version%%[+~-]*}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/korvath-calculator
prefix=$cache/qt-$qt_version-$target
work=$prefix.build

# Qt's installed files name their folder, so it is built in place; the stamp is written last, so a build cut short
# is never taken for a whole one, and is built again.
stamp=$prefix/built-by-korvath-calculator
if [ -f "$stamp" ]; then
    echo "$prefix"
    exit 0
fi
mkdir -p "$cache"
exec 9>"$prefix.lock"
flock 9
[ -f "$stamp" ] && { echo "$prefix"; exit 0; }
echo "Building Qt $qt_version for $target into $prefix (once for this machine)" >&2
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache" "$work/apt/sources.list.d"

# A private apt, so the machine's configuration stays as it is: the source entries of the machine's own Debian
# sources, checked against Debian's keyring as the binary packages are.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
{
    for list in /etc/apt/sources.list.d/*.sources; do
        [ -f "$list" ] || continue
        # deb822 stanzas: those of Debian's suites become source stanzas with the same mirror, suites and key.
        awk -v codename="$codename" '
            function flush() { if (debian) print stanza "\n"; stanza = ""; debian = 0 }
            /^[ \t]*$/ { flush(); next }
            /^Types:/ { stanza = stanza "Types: deb-src\n"; next }
            /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == codename || index($i, codename "-") == 1) debian = 1 }
            { stanza = stanza $0 "\n" }
            END { flush() }' "$list"
    done
} >"$work/apt/sources.list.d/debian.sources"
if [ -f /etc/apt/sources.list ]; then
    awk -v codename="$codename" '$1 == "deb" && $0 ~ ("[ \t]" codename "([ \t]|-)") { $1 = "deb-src"; print }' \
        /etc/apt/sources.list >"$work/apt/sources.list"
else
    : >"$work/apt/sources.list"
fi
apt=(apt-get -q -o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache")
# As root apt would hand the download to its _apt user, which cannot write into this user's cache.
[ "$(id -u)" -ne 0 ] || apt+=(-o APT::Sandbox::User=root)
"${apt[@]}" update
(cd "$work" && "${apt[@]}" source "qt6-base=$debian_version")
source_dir=$(find "$work" -maxdepth 1 -type d -name "qt6-base-*" | head -n 1)

# Static Core, Gui, Widgets and Test with the Windows platform plugin, and nothing the program does not use:
# - no network, SQL, D-Bus, XML, concurrency, printing or OpenGL modules (dynamicgl needs OpenGL);
# - no Direct2D platform plugin, no tablet events, no Vulkan;
# - no JPEG, GIF or ICO image readers: the program's pictures are XPM, which Gui reads itself;
# - no FreeType and no HarfBuzz: the Windows platform finds, shapes and draws the Latin texts of the form with
#   the system's own GDI and DirectWrite;
# - optimised for size, since every byte of it goes into the one executable.
cmake -S "$source_dir" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$project/cmake/$target.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_optimize_size=ON \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_direct2d=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
    -DFEATURE_freetype=OFF -DFEATURE_fontconfig=OFF -DFEATURE_harfbuzz=OFF
cmake --build "$work/build"
cmake --install "$work/build"
echo "Qt $qt_version ($debian_version) for $target" >"$stamp"
rm -rf "$work"
echo "$prefix"
