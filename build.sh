#!/usr/bin/env bash
# The entry points on Debian 12. Each installs the Debian packages it needs (as root, or through sudo), then
# configures and builds from scratch where nothing is built yet. Needs nothing but bash and apt.
#   ./build.sh run       builds optimised and starts the program on this desktop
#   ./build.sh test      builds everything and passes every test
#   ./build.sh bench     builds optimised and runs the benchmark of the calculations
set -euo pipefail
cd "$(dirname "$0")"

build_packages=(g++ cmake ninja-build libgtest-dev qt6-base-dev fonts-liberation)
# qt6-wayland lets the window open on a Wayland desktop that has no X server.
run_packages=("${build_packages[@]}" libbenchmark-dev qt6-wayland)
bench_packages=("${build_packages[@]}" libbenchmark-dev)
# MinGW's windres and preprocessor compile the Windows version record, to check it.
test_packages=("${bench_packages[@]}" googletest g++-aarch64-linux-gnu qemu-user
    binutils-mingw-w64-x86-64 gcc-mingw-w64-x86-64-win32)

run() {
    scripts/install-packages.sh "${run_packages[@]}"
    cmake --preset release
    cmake --build --preset release --target korvath-calculator
    exec build/release/ui/korvath-calculator
}

test() {
    scripts/install-packages.sh "${test_packages[@]}"
    # The rules and the window on this machine, then the rules again for 64-bit ARM under qemu.
    cmake --workflow --preset dev
    cmake --workflow --preset aarch64
}

bench() {
    scripts/install-packages.sh "${bench_packages[@]}"
    cmake --preset release
    cmake --build --preset release --target RulesBenchmark
    build/release/bench/RulesBenchmark
}

case "${1:-}" in
run | test | bench) "$1" ;;
*)
    echo "usage: ./build.sh run|test|bench" >&2
    exit 2
    ;;
esac
