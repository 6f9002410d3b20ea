# The two everyday commands: `make run` and `make test`.
BUILD    ?= build
RUN_DIR  ?= run
JOBS     ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all build run test test-print format-check check fuzz bench bench-build package screens chart reports site-pictures clean

all: build

# Every goal configures its build folder again (a tenth of a second when
# nothing changed), so CMAKE_FLAGS given on a later call take effect.
# $(1) is the folder, $(2) what the goal adds to CMAKE_FLAGS.
configure = cmake -S . -B $(1) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(2) $(CMAKE_FLAGS)

# For the goals that build no test: a new folder is set up with the tests
# off, so that its build looks for no test package, and a folder already set
# up keeps its setting, so that no goal undoes another's (after `make test`,
# `make run` leaves the tests built, and `ctest` in $(BUILD) still finds them).
tests_off_when_new = $(if $(wildcard $(1)/CMakeCache.txt),,-DNIMBREL_TESTS=OFF)

# The program alone: a C++20 compiler, CMake and make are all it needs.
build:
	$(call configure,$(BUILD),$(call tests_off_when_new,$(BUILD)))
	cmake --build $(BUILD) -j $(JOBS) --target nimbrel

# The program works in the folder it is started in; run/ is that folder for `make run`.
# A new folder gets a fresh city file, so the first forecast asks for the town.
run: build
	@mkdir -p $(RUN_DIR)
	@[ -n "$$(find $(RUN_DIR) -maxdepth 1 -iname nimb.cfg)" ] || cp data/nimb.cfg $(RUN_DIR)/nimb.cfg
	cd $(RUN_DIR) && $(abspath $(BUILD))/nimbrel

# Installs what the tests need (tools/install-test-deps), then builds and runs
# them all: `ctest -L unit`, `-L e2e` or `-L soak` in $(BUILD) runs one kind.
test:
	tools/install-test-deps test
	$(call configure,$(BUILD),-DNIMBREL_TESTS=ON)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Printing through a real spooler: a private print scheduler of its own, with a
# raw queue and a PDF queue, around the program printing a forecast and a listing.
test-print:
	tools/install-test-deps test print
	$(call configure,$(BUILD),-DNIMBREL_TESTS=ON)
	cmake --build $(BUILD) -j $(JOBS) --target nimbrel print_tests
	tests/print/private-spooler $(BUILD)/tests/print/print_tests

# A Debian package of the program, its manual page and the fresh city file.
package: build
	tools/install-test-deps package
	cd $(BUILD) && cpack

# Pictures of the real screens, for the README, drawn into docs/screens/.
screens:
	$(call configure,$(BUILD),$(call tests_off_when_new,$(BUILD)) -DNIMBREL_SCREENS=ON)
	cmake --build $(BUILD) -j $(JOBS) --target screens

# The README's chart, drawn by the program from the sample diary in
# docs/sample/ (made by tools/make_sample_diary).
chart: build
	cd docs/sample && $(abspath $(BUILD))/nimbrel chart --year 1993 --output ../chart.svg

# The README's pictures of the web site, the sample diary's index page in
# headless Chromium at 375 and 1280 pixels wide, into docs/.
site-pictures: build
	tools/install-test-deps
	tools/site_screenshots $(abspath $(BUILD))/nimbrel docs/sample docs

# The reports the README shows, written again by the program from the same
# sample diary.
reports: build
	tools/readme_reports $(abspath $(BUILD))/nimbrel README.md docs/sample

# Every C++ file follows .clang-format.
format-check:
	tools/install-test-deps format
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

# The whole test suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
check:
	tools/install-test-deps test
	$(call configure,build-sanitize,-DCMAKE_BUILD_TYPE=Debug -DNIMBREL_TESTS=ON -DNIMBREL_SANITIZE=ON)
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS, from its seed corpus. New inputs it finds are kept in
# build-fuzz/found/<name>/, an input that fails as build-fuzz/<name>-crash-... (copy it into
# tests/fuzz/corpus/<name>/ once fixed, so it is run again every time).
FUZZ_SECONDS ?= 60
fuzz:
	tools/install-test-deps fuzz
	CXX=clang++ $(call configure,build-fuzz,-DNIMBREL_FUZZ=ON)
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
# `make bench-build` builds them without measuring, as CI does.
BENCH_BUILD ?= build-bench
bench-build:
	tools/install-test-deps bench
	$(call configure,$(BENCH_BUILD),$(call tests_off_when_new,$(BENCH_BUILD)) \
	  -DCMAKE_BUILD_TYPE=Release -DNIMBREL_BENCH=ON)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target nimbrel in_process_bench program_figures \
	  ncurses_comparison

bench: bench-build
	$(BENCH_BUILD)/bench/in_process_bench
	$(BENCH_BUILD)/bench/program_figures
	$(BENCH_BUILD)/bench/ncurses_comparison

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz $(BENCH_BUILD)
