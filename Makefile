# The two everyday commands: `make run` and `make test`.
BUILD    ?= build
RUN_DIR  ?= run
JOBS     ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all build run test format-check check fuzz bench package screens chart clean

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The program works in the folder it is started in; run/ is that folder for `make run`.
# A new folder gets a fresh city file, so the first forecast asks for the town.
run: build
	@mkdir -p $(RUN_DIR)
	@[ -n "$$(find $(RUN_DIR) -maxdepth 1 -iname nimb.cfg)" ] || cp data/nimb.cfg $(RUN_DIR)/nimb.cfg
	cd $(RUN_DIR) && $(abspath $(BUILD))/nimbrel

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# A Debian package of the program, its manual page and the fresh city file.
package: build
	cd $(BUILD) && cpack

# Pictures of the real screens, for the README, drawn into docs/screens/.
screens: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target screens

# The README's chart, drawn by the program from the sample diary in
# docs/sample/ (made by tools/make_sample_diary).
chart: build
	cd docs/sample && $(abspath $(BUILD))/nimbrel chart --year 1993 --output ../chart.svg

# Every C++ file follows .clang-format.
format-check:
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

# The whole test suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
check:
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DNIMBREL_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS, from its seed corpus. New inputs it finds are kept in
# build-fuzz/found/<name>/, an input that fails as build-fuzz/<name>-crash-... (copy it into
# tests/fuzz/corpus/<name>/ once fixed, so it is run again every time).
FUZZ_SECONDS ?= 60
fuzz:
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNIMBREL_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)
	@set -e; for target in build-fuzz/tests/fuzz/*_fuzz; do \
	  name=$$(basename $$target _fuzz); mkdir -p build-fuzz/found/$$name; \
	  echo "fuzzing $$name for $(FUZZ_SECONDS)s"; \
	  $$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=0 -artifact_prefix=build-fuzz/$$name- \
	    build-fuzz/found/$$name tests/fuzz/corpus/$$name 2>build-fuzz/$$name.log \
	    || { tail -40 build-fuzz/$$name.log; exit 1; }; \
	done

# Performance figures: the renderer, a short session and the diary reader
# in-process, then the built program in a pseudo-terminal, each figure beside
# its target (about a minute). A release build of its own; not part of `make test`.
BENCH_BUILD ?= build-bench
bench:
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target nimbrel in_process_bench program_figures
	$(BENCH_BUILD)/bench/in_process_bench
	$(BENCH_BUILD)/bench/program_figures

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz $(BENCH_BUILD)
