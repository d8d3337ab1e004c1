# The newcomer's entry points on Debian 12: each installs what it needs, then configures and builds.
#   make test    every test: the rules and the window on this machine, the rules again for 64-bit ARM under qemu
#   make bench   the benchmark of the calculations, from an optimised build

BUILD_PACKAGES := g++ make cmake ninja-build libgtest-dev
TEST_PACKAGES := $(BUILD_PACKAGES) googletest libbenchmark-dev g++-aarch64-linux-gnu qemu-user

.PHONY: test bench

test:
	scripts/install-packages.sh $(TEST_PACKAGES)
	cmake --workflow --preset dev
	cmake --workflow --preset aarch64

bench:
	scripts/install-packages.sh $(TEST_PACKAGES)
	cmake --preset release
	cmake --build --preset release --target RulesBenchmark
	build/release/bench/RulesBenchmark
