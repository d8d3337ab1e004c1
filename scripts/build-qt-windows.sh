#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows once, from Debian's own qt6-base source of the Qt installed here, and keeps
# it in a cache folder named by Qt version and target, which every later build on this machine reuses; the windows
# preset of CMakePresets.json names the same folder. Prints the folder. Needs the packages that build.sh installs
# for the Windows build.
#   scripts/build-qt-windows.sh
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
target=x86_64-w64-mingw32

# The source must be that of the Qt installed here, whose moc, rcc and uic the cross build runs.
debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${debian_version#*:}
qt_version=${qt_version%%[+~-]*}
prefix=$HOME/.cache/korvath-calculator/qt-$qt_version-$target
work=$prefix.build

# Static Core, Gui, Widgets and Test with the Windows platform plugin, and nothing the program does not use:
# - no network, SQL, D-Bus, XML, concurrency, printing, OpenGL or Vulkan (dynamicgl needs OpenGL);
# - no Direct2D: its platform plugin goes unused, and Qt 6.4 draws text with DirectWrite only along with it; the
#   Windows platform then finds and draws fonts with GDI, as it does anyway at 100 %;
# - no FreeType and no HarfBuzz: GDI finds, shapes and draws the form's Latin texts in the system's own faces;
# - no JPEG, GIF or ICO readers: the program's pictures are XPM, which Gui reads itself; no tablet events;
# - optimised for size, since all of it goes into the one executable.
options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DFEATURE_optimize_size=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_freetype=OFF -DFEATURE_fontconfig=OFF -DFEATURE_harfbuzz=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_tabletevent=OFF
)

# Qt's installed files name their folder, so it is built in place. The stamp, written last, names the source and
# the options: a build cut short, or one made with other options, is built again.
stamp=$prefix/built-by-korvath-calculator
wanted_stamp="Qt $qt_version ($debian_version) for $target: ${options[*]}"
built() { [ "$(cat "$stamp" 2>/dev/null)" = "$wanted_stamp" ]; }
if built; then
    echo "$prefix"
    exit 0
fi
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
built && { echo "$prefix"; exit 0; }
echo "Building Qt $qt_version for $target into $prefix (once for this machine)" >&2
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache" "$work/apt/sources.list.d"

# A private apt, so the machine's configuration stays as it is: the source entries of the machine's own Debian
# sources, checked against Debian's keyring as the binary packages are.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] || continue
    # deb822 stanzas: those of Debian's suites become source stanzas with the same mirror, suites and key.
    awk -v codename="$codename" '
        function flush() { if (debian) print stanza; stanza = ""; debian = 0 }
        /^[ \t]*$/ { flush(); next }
        /^Types:/ { stanza = stanza "Types: deb-src\n"; next }
        /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == codename || index($i, codename "-") == 1) debian = 1 }
        { stanza = stanza $0 "\n" }
        END { flush() }' "$list"
done >"$work/apt/sources.list.d/debian.sources"
touch "$work/apt/sources.list"
[ ! -f /etc/apt/sources.list ] ||
    awk -v codename="$codename" '$1 == "deb" && $0 ~ ("[ \t]" codename "([ \t]|-)") { $1 = "deb-src"; print }' \
        /etc/apt/sources.list >"$work/apt/sources.list"
apt=(apt-get -q -o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache")
# As root apt would hand the download to its _apt user, which cannot write into this user's cache.
[ "$(id -u)" -ne 0 ] || apt+=(-o APT::Sandbox::User=root)
"${apt[@]}" update
(cd "$work" && "${apt[@]}" source "qt6-base=$debian_version")
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "qt6-base-*")

cmake -S "$source_dir" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$project/cmake/$target.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${options[@]}"
cmake --build "$work/build"
cmake --install "$work/build" >/dev/null
echo "$wanted_stamp" >"$stamp"
rm -rf "$work"
echo "$prefix"
