# PRESET=dev compiles faster and plays slower.
PRESET ?= release
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests tools -name '*.h' -o -name '*.cpp')

.PHONY: play build test check format sanitize fuzz bench soak tour pictures lint configure

play: configure
	cmake --build build -j $(JOBS) --target pellmar
	build/bin/pellmar

build: configure
	cmake --build build -j $(JOBS) --target pellmar pellmar-drive

test: check configure
	cmake --build build -j $(JOBS)
	ctest --test-dir build -j $(JOBS) --output-on-failure --no-tests=error

check:
	@tools/install_packages.sh packages/build.txt packages/test.txt
	@clang-format-19 --dry-run --Werror $(SOURCES)
	@python3 tools/check_layers.py

format:
	@tools/install_packages.sh packages/test.txt
	@clang-format-19 -i $(SOURCES)

# The symbolizer is named outright, as the sanitizers fail to find it themselves; the report of suppressed leaks is
# left out, since tests read what their programs print.
sanitize: check
	@tools/install_packages.sh packages/lint.txt
	cmake --preset sanitize
	cmake --build build-sanitize -j $(JOBS)
	ASAN_SYMBOLIZER_PATH=$$(command -v llvm-symbolizer) \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/leaks.supp:print_suppressions=0 \
	  ctest --test-dir build-sanitize -j $(JOBS) --output-on-failure --no-tests=error

# make fuzz SECONDS=60 runs every fuzz target that long under libFuzzer and the sanitizers, JOBS of them at a time. Each
# grows its corpus in build-fuzz/corpus/<kind> from the seeds of tests/fuzz/corpus/<kind>, and leaves an input that
# crashes or hangs it in build-fuzz/findings.
FUZZ_KINDS = $(filter-out replay fuzz_support,$(basename $(notdir $(wildcard tests/fuzz/*.cpp))))
fuzz: check
	@tools/install_packages.sh packages/lint.txt
	cmake --preset fuzz --log-level=WARNING
	cmake --build build-fuzz -j $(JOBS) $(addprefix --target pellmar-fuzz-,$(FUZZ_KINDS))
	@mkdir -p build-fuzz/findings $(addprefix build-fuzz/corpus/,$(FUZZ_KINDS))
	@printf '%s\n' $(FUZZ_KINDS) | ASAN_SYMBOLIZER_PATH=$$(command -v llvm-symbolizer-19 || command -v llvm-symbolizer) \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/leaks.supp:print_suppressions=0 \
	  xargs -P $(JOBS) -I{} sh -c 'build-fuzz/bin/pellmar-fuzz-{} -max_total_time=$(or $(SECONDS),60) -timeout=10 \
	    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix=build-fuzz/findings/{}- \
	    build-fuzz/corpus/{} tests/fuzz/corpus/{} > build-fuzz/findings/{}.log 2>&1 \
	    && echo "{}: $$(grep -o "stat::number_of_executed_units: [0-9]*" build-fuzz/findings/{}.log)" \
	    || { echo "{}: found a fault, see build-fuzz/findings/{}.log"; exit 1; }'

bench: configure
	cmake --build build -j $(JOBS) --target pellmar-bench
	build/bin/pellmar-bench

# make soak LEVELS=1-30,150 SEEDS=2 INPUTS=20000 KILLS=20 DAMAGE=24 ENTRIES=21 GROWTH=9 BOXES=16 SLICES=4 (SLICES shares
# the one player's campaign out)
soak: build
	tools/campaign.py --slices $(or $(SLICES),1)
	tools/soak.py $(LEVELS) --seeds $(or $(SEEDS),5) --jobs $(JOBS)
	tools/storm.py inputs --total $(or $(INPUTS),200000) --jobs $(JOBS)
	tools/storm.py kills --total $(or $(KILLS),200) --jobs $(JOBS)
	tools/storm.py damage --total $(or $(DAMAGE),240) --jobs $(JOBS)
	tools/storm.py entries --total $(or $(ENTRIES),63) --jobs $(JOBS)
	tools/storm.py growth --total $(or $(GROWTH),27) --jobs $(JOBS)
	tools/storm.py boxes --total $(or $(BOXES),48) --jobs $(JOBS)

# make tour LANGS=de,ru SIZES=16:9,4:3 OUT=build/tour (LANGS=all for every shipped language). The defaults are set
# apart, since a comma inside $(or) would end its argument.
LANGS ?= en
SIZES ?= 16:9,21:9,4:3
OUT ?= build/tour
tour: build
	tools/tour.py --langs $(LANGS) --sizes $(SIZES) --out $(OUT) --jobs $(JOBS) --check

# Draws every picture of the docs again, from the commands in tools/pictures.py; the pictures journey fails when a
# stored one no longer matches.
pictures: build
	cmake --build build -j $(JOBS) --target pellmar-view
	tools/pictures.py --jobs $(JOBS)

lint:
	@tools/install_packages.sh packages/build.txt packages/lint.txt
	cmake --preset release -B build-lint -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
	run-clang-tidy-19 -quiet -j $(JOBS) -p build-lint '$(CURDIR)/(src|tools)/'

configure:
	@tools/install_packages.sh packages/build.txt
	@cmake --preset $(PRESET) --log-level=WARNING
