# Build, run and test Quorvel on Debian 12. Every target installs what it needs.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/app/quorvel

test: build
	cd $(BUILD) && ../scripts/with-cups.sh ctest --output-on-failure -j$(JOBS)

bench: build
	cd $(BUILD) && ../scripts/with-cups.sh ../scripts/run-benchmarks.sh

clean:
	rm -rf $(BUILD)
