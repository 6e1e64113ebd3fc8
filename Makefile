# `make run`: installs what is missing, builds, starts the program.
# `make test`: installs what is missing, builds, runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench format-check clean

deps:
	@./tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/BocciaVemrik

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/bench_store
	$(BUILD)/bench/bench_startup

format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD)
