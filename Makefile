# The README's commands: `make run` and `make test` (and `make bench`,
# `make package`, `make windows`, `make windows-package`). Each installs what
# is missing, configures, builds and runs.

JOBS := $(shell nproc 2>/dev/null || echo 2)
BUILD := build
SANITIZE_BUILD := build-sanitize
WINDOWS_BUILD := build-windows
WINDOWS_CONFIGURE := -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release

.PHONY: run test bench package windows windows-package clean

run:
	scripts/install-deps.sh run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS)
	$(BUILD)/app/veldrim

# Everything `make test` starts carries this mark in its environment, so that
# its end can tell whether anything it started still runs.
test: export VELDRIM_TEST_RUN := $(shell date +%s%N)-$(shell echo $$PPID)

test:
	scripts/install-deps.sh test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DVELDRIM_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)
	scripts/run-tests.sh $(BUILD) -j $(JOBS)
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DVELDRIM_SANITIZE=ON \
		-DVELDRIM_WERROR=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	scripts/run-tests.sh $(SANITIZE_BUILD) -j $(JOBS)
	scripts/check-package.sh $(BUILD) $(JOBS)
	scripts/check-reproducible.sh $(JOBS)
	$(MAKE) --no-print-directory windows-package
	scripts/check-windows-reproducible.sh $(WINDOWS_BUILD)
	scripts/desktop-session.sh scripts/wine-session.sh $(WINDOWS_BUILD)/wineprefix \
		scripts/check-windows.sh $(WINDOWS_BUILD)
	scripts/check-nothing-left.sh

bench:
	scripts/install-deps.sh bench
	scripts/run-benchmarks.sh
	scripts/run-windows-benchmarks.sh

# The Debian source and binary packages, in build/deb/.
package:
	scripts/install-deps.sh package
	scripts/check-package.sh $(BUILD) $(JOBS)

# veldrim.exe, cross-built with mingw-w64, with its tests for wine.
windows:
	scripts/install-deps.sh windows
	cmake -S . -B $(WINDOWS_BUILD) $(WINDOWS_CONFIGURE) -DBUILD_TESTING=ON
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# The zip and the installer, in build-windows/.
windows-package: windows
	cd $(WINDOWS_BUILD) && cpack

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(WINDOWS_BUILD) build-bench
