# `make run`: installs what is missing, builds, starts the program.
# `make test`: installs what is missing, builds, runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build run test sanitize bench fuzz format-check clean

deps:
	@./tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/BocciaVemrik

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer (not part of CI: slow).
sanitize: deps
	cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

bench: build
	for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b || exit 1; done

# The libFuzzer targets (clang), each run for FUZZ_SECONDS; a finding stops with the input saved
# under $(BUILD)-fuzz/findings/. Not part of CI.
FUZZ_SECONDS ?= 60
fuzz:
	@./tools/install-deps.sh fuzz
	cmake -S fuzz -B $(BUILD)-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	mkdir -p $(BUILD)-fuzz/findings
	for t in fuzz_numbers fuzz_clockbox fuzz_settings; do \
	  mkdir -p $(BUILD)-fuzz/corpus/$$t && cp -n fuzz/seeds/$$t/* $(BUILD)-fuzz/corpus/$$t/ && \
	  $(BUILD)-fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(BUILD)-fuzz/findings/$$t- \
	    $(BUILD)-fuzz/corpus/$$t || exit 1; \
	done

format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD)
