# The two commands a newcomer runs: `make run` and `make test`.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
ARGS ?=

.PHONY: run test deps release dev asan tsan fuzz bench clean

deps:
	@bash scripts/install-deps.sh

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: release
	./build/release/app/arena $(ARGS)

dev: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

tsan: deps
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	bash scripts/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

bench: release
	bash scripts/run-benchmarks.sh build/release

test: dev
	ctest --preset dev -j $(JOBS) --output-on-failure
	$(MAKE) --no-print-directory asan
	ctest --preset asan -j $(JOBS) --output-on-failure
	$(MAKE) --no-print-directory tsan
	ctest --preset tsan -j $(JOBS) --output-on-failure
	$(MAKE) --no-print-directory fuzz
	$(MAKE) --no-print-directory bench

clean:
	rm -rf build
