# The newcomer's entry points on Debian 12: each installs what it needs, then configures and builds.
#   make test    every test: the rules and the window on this machine, the rules again for 64-bit ARM under qemu
#   make bench   the benchmark of the calculations, from an optimised build
#   make run     the program itself, from an optimised build, on this desktop

BUILD_PACKAGES := g++ make cmake ninja-build libgtest-dev qt6-base-dev fonts-liberation
TEST_PACKAGES := $(BUILD_PACKAGES) googletest libbenchmark-dev g++-aarch64-linux-gnu qemu-user
# qt6-wayland lets the window open on a Wayland desktop that has no X server.
RUN_PACKAGES := $(BUILD_PACKAGES) libbenchmark-dev qt6-wayland

.PHONY: test bench run

test:
	scripts/install-packages.sh $(TEST_PACKAGES)
	cmake --workflow --preset dev
	cmake --workflow --preset aarch64

bench:
	scripts/install-packages.sh $(TEST_PACKAGES)
	cmake --preset release
	cmake --build --preset release --target RulesBenchmark
	build/release/bench/RulesBenchmark

run:
	@scripts/require-display.sh
	scripts/install-packages.sh $(RUN_PACKAGES)
	cmake --preset release
	cmake --build --preset release --target calculator
	build/release/ui/calculator
