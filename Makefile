# Build, run and test Quorvel on Debian 12. Every target installs what it needs.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
SANITIZE_BUILD ?= build-sanitize
PKG_BUILD ?= build-pkg

# Sanitizer runs stop at the first error; leaks inside the system's libraries are not ours.
export ASAN_OPTIONS ?= halt_on_error=1:detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS ?= halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS ?= suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0

.PHONY: all deps deps-run configure build run test sanitize-configure sanitize quality check fuzz bench bench-compare package package-check clean

all: build

deps:
	@scripts/install-deps.sh

deps-run:
	@scripts/install-deps.sh run

# Configured once; later builds let CMake notice its own changes.
$(BUILD)/CMakeCache.txt:
	@scripts/install-deps.sh run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DQUORVEL_WERROR=ON $(CMAKE_ARGS)

configure: $(BUILD)/CMakeCache.txt

build: deps configure
	cmake --build $(BUILD) -j$(JOBS)

# Only the program: no tests or benchmarks before the first window.
run: deps-run configure
	cmake --build $(BUILD) -j$(JOBS) --target quorvel
	$(BUILD)/app/quorvel

test: build
	cd $(BUILD) && ../scripts/with-cups.sh ctest --output-on-failure -j$(JOBS)

# The program, every test and the fuzz targets built with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer: one build of the libraries
# serves both the tests and the fuzzing. Line tables are all the sanitizers'
# reports read, and compile a fifth faster than full debug information.
sanitize-configure: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
	    -DQUORVEL_WERROR=ON -DQUORVEL_SANITIZE=ON -DQUORVEL_FUZZ=ON -DQUORVEL_BENCHMARKS=OFF

sanitize: sanitize-configure
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	cd $(SANITIZE_BUILD) && ../scripts/with-cups.sh ctest --output-on-failure -j$(JOBS)

quality: configure
	scripts/quality.sh $(BUILD)

check: test sanitize quality

# The sheet-code reader, the settings reader and the command line, fuzzed
# with libFuzzer for FUZZ_SECONDS each (default 60), from the sanitizer build.
fuzz: sanitize-configure
	scripts/fuzz.sh $(SANITIZE_BUILD)

bench: build
	cd $(BUILD) && ../scripts/with-cups.sh ../scripts/run-benchmarks.sh

# Whole processes side by side: a PDF from the command line against one
# pdflatex run (xlop) and a reportlab script; installs TeX and reportlab.
bench-compare: deps-run configure
	cmake --build $(BUILD) -j$(JOBS) --target quorvel
	bench/compare-pdf.sh $(BUILD)/app/quorvel

# The Debian package, built on this machine's packages with Debian's hardening
# flags and without tests or benchmarks: $(PKG_BUILD)/quorvel_<version>_<arch>.deb.
PKG_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP='-g -O2' dpkg-buildflags --get
package: deps
	cmake -S . -B $(PKG_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	    -DBUILD_TESTING=OFF -DQUORVEL_BENCHMARKS=OFF \
	    -DCMAKE_CXX_FLAGS="$$($(PKG_FLAGS) CXXFLAGS) $$($(PKG_FLAGS) CPPFLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$($(PKG_FLAGS) LDFLAGS)"
	cmake --build $(PKG_BUILD) -j$(JOBS)
	cd $(PKG_BUILD) && cpack -G DEB

# Validates the package's files, runs lintian, and installs, starts and purges it.
package-check: package
	scripts/check-package.sh $(PKG_BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
