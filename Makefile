# Kolvarin: `make run` builds and starts the program, `make test` builds and runs every test.
JOBS        ?= $(shell nproc)
BUILD       ?= build
ASAN_BUILD  ?= build-asan
FUZZ_BUILD  ?= build-fuzz
# make fuzz: seconds per target, and how many targets fuzz at once (one process each).
FUZZ_SECONDS  ?= 600
FUZZ_PARALLEL ?= 2
CMAKE_FLAGS ?=
# A warning stops the build: the build prints none.
CMAKE_GEN    = cmake -G Ninja -Wno-dev -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

export QT_QPA_PLATFORM ?= offscreen
# The compiler cache serves clones in other folders too (paths inside the tree are kept relative).
export CCACHE_BASEDIR ?= $(CURDIR)

.PHONY: all deps configure build run test test-release test-asan test-fuzz fuzz-build fuzz fuzz-seeds bench clean

all: build

deps:
	@tools/install-deps.sh

configure: deps
	@$(CMAKE_GEN) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null

# Everything: the program, the tests and the benchmarks.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The program alone: the tests are built by make test.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target kolvarin
	@env -u QT_QPA_PLATFORM ./$(BUILD)/src/kolvarin

test-release: configure
	@cmake --build $(BUILD) -j $(JOBS)
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	@$(CMAKE_GEN) -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKOLVARIN_SANITIZE=ON -DKOLVARIN_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# The fuzz targets (fuzz/): the engine built again with clang and libFuzzer's instrumentation.
fuzz-build: deps
	@CC=clang CXX=clang++ $(CMAKE_GEN) -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLVARIN_FUZZ=ON \
	    -DKOLVARIN_TESTS=OFF -DKOLVARIN_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

# Every fuzz target over its seed corpus once: inputs that once failed stay mended.
test-fuzz: fuzz-build
	@cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS)

# Fuzzes every target for FUZZ_SECONDS, FUZZ_PARALLEL at a time; report in $(FUZZ_BUILD)/fuzz-report.txt.
fuzz: fuzz-build
	@tools/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_PARALLEL)

# Writes the seed corpus again from files the program makes (after a file format changed).
fuzz-seeds: fuzz-build
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target make_fuzz_seeds
	@$(FUZZ_BUILD)/fuzz/make_fuzz_seeds fuzz/corpus tests
	@for f in tests/fixtures/bad-input/*.crp.gz; do gzip -dc $$f > fuzz/corpus/open_game/bad-input-$$(basename $$f .gz); done

test: test-release test-asan test-fuzz

bench: build
	@./$(BUILD)/bench/kolvarin_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
