# Kolvarin: `make run` builds and starts the program, `make test` builds and runs every test.
JOBS        ?= $(shell nproc)
BUILD       ?= build
ASAN_BUILD  ?= build-asan
CMAKE_FLAGS ?=
CMAKE_GEN    = cmake -G Ninja -Wno-dev

export QT_QPA_PLATFORM ?= offscreen
# The compiler cache serves clones in other folders too (paths inside the tree are kept relative).
export CCACHE_BASEDIR ?= $(CURDIR)

.PHONY: all deps configure build run test test-release test-asan bench clean

all: build

deps:
	@tools/install-deps.sh

configure: deps
	@$(CMAKE_GEN) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@env -u QT_QPA_PLATFORM ./$(BUILD)/src/kolvarin

test-release: configure
	@cmake --build $(BUILD) -j $(JOBS)
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	@$(CMAKE_GEN) -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKOLVARIN_SANITIZE=ON -DKOLVARIN_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

test: test-release test-asan

bench: build
	@./$(BUILD)/bench/kolvarin_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
