# make run  - installs what building and running need, builds and starts the program
# make test - installs what the tests need, builds with sanitizers (and the
#             benchmarks) and runs every test
# make bench - builds optimised with the benchmarks and runs them
# make package - builds the Debian packages (build/package/gatewright*.deb) and checks them
# Each installs only what it needs (scripts/setup.sh TARGET).

JOBS ?= $(shell nproc)
# Compiler cache hits across clones and worktrees of the tree.
export CCACHE_BASEDIR ?= $(CURDIR)
RELEASE_DIR := build/release
TEST_DIR := build/test

PACKAGE_DIR := build/package
# A Node.js that scripts/setup.sh installs into .cache/node (where the
# system's is missing or too old) comes first.
export PATH := $(CURDIR)/.cache/node/bin:$(PATH)

.PHONY: all release run test bench package clean

all: release

release:
	@bash scripts/setup.sh run
	@cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGW_TESTS=OFF -DGW_BENCH=OFF --log-level=WARNING
	@cmake --build $(RELEASE_DIR) -j $(JOBS)

run: release
	@bash scripts/run.sh $(RELEASE_DIR)

test:
	@bash scripts/setup.sh test
	@cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGW_SANITIZE=ON -DGW_BENCH=ON --log-level=WARNING
	@cmake --build $(TEST_DIR) -j $(JOBS)
	@cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS); status=$$?; bash $(CURDIR)/scripts/skipped-tests.sh; exit $$status

bench:
	@bash scripts/setup.sh bench
	@cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGW_TESTS=OFF -DGW_BENCH=ON --log-level=WARNING
	@cmake --build $(RELEASE_DIR) -j $(JOBS)
	@bash scripts/bench.sh $(RELEASE_DIR)

# Optimised as Debian builds (-O2 -g, then stripped), with the hardening flags.
package:
	@bash scripts/setup.sh package
	@cmake -S . -B $(PACKAGE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGW_TESTS=OFF -DGW_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr --log-level=WARNING
	@cmake --build $(PACKAGE_DIR) -j $(JOBS)
	@cd $(PACKAGE_DIR) && cpack -G DEB
	@bash scripts/check-package.sh $(PACKAGE_DIR)

clean:
	rm -rf build
