#!/usr/bin/env bash
# The entry points on Debian 12. Each installs the Debian packages it needs (as root, or through sudo), then
# configures and builds from scratch where nothing is built yet. Needs nothing but bash and apt.
#   ./build.sh run       builds optimised and starts the program on this desktop
#   ./build.sh test      measures the start-up in brief, then builds everything and passes every test
#   ./build.sh bench     builds optimised and runs the benchmarks of the calculations, of the tables, of the start-up
#                        and of the web page
#   ./build.sh package   builds optimised and makes the Debian package in build/package
#   ./build.sh windows   builds the program for Windows (and Qt for Windows, once a machine) with its installer and
#                        zip in build/windows/package
#   ./build.sh web       builds the web page and serves it on http://127.0.0.1:8080/
set -euo pipefail
cd "$(dirname "$0")"

# The icons are drawn with rsvg-convert and ImageMagick; pkgconf, libxcb1-dev and libxcb-damage0-dev build the
# start-up probe (bench/StartupProbe.cpp), which watches X. The window in Chinese needs a font with its characters,
# and in every language but English Qt's own translations of its dialogs and menus.
build_packages=(g++ cmake ninja-build libgtest-dev qt6-base-dev fonts-liberation fonts-wqy-microhei
    qt6-translations-l10n librsvg2-bin imagemagick pkgconf libxcb1-dev libxcb-damage0-dev)
# qt6-wayland lets the window open on a Wayland desktop that has no X server.
run_packages=("${build_packages[@]}" libbenchmark-dev qt6-wayland)
# The web page: clang 19 with the wasm32 libc++ and wasi-libc builds the rules for WebAssembly (GoogleTest from
# source for their tests); the pictures are drawn as the Linux icons are; Python serves the site.
web_packages=(cmake ninja-build googletest clang-19 lld-19 libc++-19-dev-wasm32 libc++abi-19-dev-wasm32
    libclang-rt-19-dev-wasm32 wasi-libc librsvg2-bin imagemagick python3)
# Its tests and benchmark: Node.js runs the build's WebAssembly programs, and npm's packages drive Debian's chromium.
# Debian's nodejs and npm come only where node or npm is missing: another packaging of Node.js brings an npm of its
# own, which Debian's npm package would conflict with.
browser_packages=("${web_packages[@]}" chromium)
command -v node >/dev/null || browser_packages+=(nodejs)
command -v npm >/dev/null || browser_packages+=(npm)
# The benchmark of the page measures it in Debian's chromium beside the native calculations.
bench_packages=("${build_packages[@]}" libbenchmark-dev "${browser_packages[@]}")
# CPack finds the package's libraries with file and dpkg-shlibdeps.
package_packages=("${build_packages[@]}" libbenchmark-dev dpkg-dev file)
# man-db brings man, lexgrog and groff, which check the manual page. MinGW's windres and preprocessor compile the
# Windows version record, to check it. The fuzz targets build with clang and its libFuzzer and sanitizer runtimes.
# Python checks the documents' links against the files that git lists. valgrind counts the calculations' instructions.
test_packages=("${bench_packages[@]}" valgrind googletest g++-aarch64-linux-gnu qemu-user man-db
    binutils-mingw-w64-x86-64 gcc-mingw-w64-x86-64-win32 clang libclang-rt-14-dev python3 git)
# Qt for Windows is built from Debian's source of the Qt installed here (apt-get source, which dpkg-dev unpacks;
# its build runs Perl) with MinGW-w64 in its POSIX-threads flavour, which also builds the program and GoogleTest;
# NSIS makes the installer; Qt's translations of its dialogs are built into the program.
windows_packages=(cmake ninja-build qt6-base-dev qt6-translations-l10n dpkg-dev perl g++-mingw-w64-x86-64-posix
    googletest nsis)
# The Windows build's tests run under Wine with its fonts, on a virtual X display that xdotool, xwininfo and
# ImageMagick look at; python3-pefile reads the executable's record; tmux is the terminal an interactive cmd runs in.
wine_packages=(wine64 fonts-wine xvfb xauth xdotool x11-utils imagemagick unzip python3-pefile tmux)

run() {
    scripts/install-packages.sh "${run_packages[@]}"
    cmake --preset release
    cmake --build --preset release --target korvath-calculator
    exec build/release/app/korvath-calculator
}

test() {
    scripts/install-packages.sh "${test_packages[@]}"
    # A benchmark, not a test: it prints its ratios and fails only when it cannot measure.
    bench/startup.sh 3 1
    # The rules, the window and the documents' links on this machine, the window as a screen reader finds it, the
    # rules, the window and their tests again under the address and undefined-behaviour sanitizers, the fuzz targets
    # for 30 s each, then the rules again for 64-bit ARM under qemu.
    cmake --workflow --preset dev
    scripts/accessibility-dump.sh build/dev/app/korvath-calculator
    cmake --workflow --preset sanitize
    scripts/fuzz.sh 30
    cmake --workflow --preset aarch64
    # The page: the rules' tests again as WebAssembly under Node's WASI, then the page in Debian's chromium, driven
    # by the pinned packages that npm ci installs.
    npm ci --no-audit --no-fund
    cmake --workflow --preset web
    # The package is checked from its file, without installing it; its optimised build's calculations are counted
    # against their budgets of instructions.
    package
    scripts/check-package.sh build/package/*.deb
    cmake --build --preset release --target InstructionCount
    bench/instruction-budget.sh build/release/bench/InstructionCount
    # The Windows program, its tests, installer and zip under Wine.
    windows
    scripts/install-packages.sh "${wine_packages[@]}"
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset windows
}

bench() {
    scripts/install-packages.sh "${bench_packages[@]}"
    cmake --preset release
    cmake --build --preset release --target RulesBenchmark korvath-calculator
    build/release/bench/RulesBenchmark
    bench/table-benchmark.sh build/release/app/korvath-calculator
    bench/startup.sh
    # The page: npm ci installs the tests' packages, which drive chromium, and Lighthouse beside them.
    npm ci --no-audit --no-fund
    npm ci --no-audit --no-fund --prefix bench
    cmake --preset web
    cmake --build --preset web --target site
    bench/page-benchmark.sh build/web/site build/release/bench/RulesBenchmark
}

web() {
    scripts/install-packages.sh "${web_packages[@]}"
    cmake --preset web
    cmake --build --preset web --target site
    echo "The page: http://127.0.0.1:8080/ (Ctrl+C stops it). To deploy it, copy the folder build/web/site."
    exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build/web/site
}

package() {
    scripts/install-packages.sh "${package_packages[@]}"
    # Only this version's package is left in build/package.
    rm -rf build/package
    cmake --workflow --preset package
}

windows() {
    scripts/install-packages.sh "${windows_packages[@]}"
    scripts/build-qt-windows.sh
    # Only this version's installer and zip are left in build/windows/package.
    rm -rf build/windows/package
    cmake --workflow --preset windows
}

case "${1:-}" in
run | test | bench | package | windows | web) "$1" ;;
*)
    echo "usage: ./build.sh run|test|bench|package|windows|web" >&2
    exit 2
    ;;
esac
