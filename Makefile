# make run  - installs what is missing, builds and starts the program
# make test - installs what is missing, builds with sanitizers and runs every test
# make bench - builds optimised and runs the benchmarks
# make package - builds the Debian package (build/package/gatewright_*.deb)

JOBS ?= $(shell nproc)
# Compiler cache hits across clones and worktrees of the tree.
export CCACHE_BASEDIR ?= $(CURDIR)
RELEASE_DIR := build/release
TEST_DIR := build/test

PACKAGE_DIR := build/package

.PHONY: all setup release run test bench package clean

all: release

setup:
	@bash scripts/setup.sh

release: setup
	@cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGW_TESTS=OFF --log-level=WARNING
	@cmake --build $(RELEASE_DIR) -j $(JOBS)

run: release
	@bash scripts/run.sh $(RELEASE_DIR)

test: setup
	@cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGW_SANITIZE=ON -DGW_BENCH=OFF --log-level=WARNING
	@cmake --build $(TEST_DIR) -j $(JOBS)
	@cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

bench: release
	@bash scripts/bench.sh $(RELEASE_DIR)

package: setup
	@cmake -S . -B $(PACKAGE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DGW_TESTS=OFF -DGW_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr --log-level=WARNING
	@cmake --build $(PACKAGE_DIR) -j $(JOBS)
	@cd $(PACKAGE_DIR) && cpack -G DEB

clean:
	rm -rf build
