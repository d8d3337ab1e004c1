#!/usr/bin/env bash
# The entry points on Debian 12. Each installs the Debian packages it needs (as root, or through sudo), then
# configures and builds from scratch where nothing is built yet. Needs nothing but bash and apt.
#   ./build.sh run       builds optimised and starts the program on this desktop
#   ./build.sh test      measures the start-up in brief, then builds everything and passes every test
#   ./build.sh bench     builds optimised and runs the benchmarks of the calculations, of the tables and of the start-up
set -euo pipefail
cd "$(dirname "$0")"

# pkgconf, libxcb1-dev and libxcb-damage0-dev build the start-up probe (bench/StartupProbe.cpp), which watches X.
build_packages=(g++ cmake ninja-build libgtest-dev qt6-base-dev fonts-liberation pkgconf libxcb1-dev libxcb-damage0-dev)
# qt6-wayland lets the window open on a Wayland desktop that has no X server.
run_packages=("${build_packages[@]}" libbenchmark-dev qt6-wayland)
bench_packages=("${build_packages[@]}" libbenchmark-dev)
# man-db brings man, lexgrog and groff, which check the manual page.
test_packages=("${bench_packages[@]}" googletest g++-aarch64-linux-gnu qemu-user man-db)

run() {
    scripts/install-packages.sh "${run_packages[@]}"
    cmake --preset release
    cmake --build --preset release --target korvath-calculator
    exec build/release/ui/korvath-calculator
}

test() {
    scripts/install-packages.sh "${test_packages[@]}"
    # A benchmark, not a test: it prints its ratios and fails only when it cannot measure.
    bench/startup.sh 3 1
    # The rules and the window on this machine, the window as a screen reader finds it, then the rules again for
    # 64-bit ARM under qemu.
    cmake --workflow --preset dev
    scripts/accessibility-dump.sh build/dev/ui/korvath-calculator
    cmake --workflow --preset aarch64
}

bench() {
    scripts/install-packages.sh "${bench_packages[@]}"
    cmake --preset release
    cmake --build --preset release --target RulesBenchmark korvath-calculator
    build/release/bench/RulesBenchmark
    bench/table-benchmark.sh build/release/ui/korvath-calculator
    bench/startup.sh
}

case "${1:-}" in
run | test | bench) "$1" ;;
*)
    echo "usage: ./build.sh run|test|bench" >&2
    exit 2
    ;;
esac
