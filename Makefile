# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands: `make run` and `make test`. Both install the Debian packages
# that are missing, configure and build; then they start the program or run every test.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test screenshot clean web scorm

all: build

deps:
	@sh scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTRASSOLA_BUILD_BENCHMARKS=ON >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	$(BUILD_DIR)/app/trassola

# Headless: window tests use Qt's offscreen platform, real-window tests their own Xvfb.
test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS)

# The browser edition alone: $(BUILD_DIR)/web/trassola.html, one self-contained file, and
# the folder edition $(BUILD_DIR)/web/folder (the same page as separate files) and the
# SCORM package.
web: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS) --target web

# The folder edition as a SCORM 1.2 package: $(BUILD_DIR)/web/trassola-scorm.zip. With
# SCORM_LESSON='grid=6x5&blocks=2.2' (a link's part after the "#") also
# $(BUILD_DIR)/web/trassola-scorm-lesson.zip, whose activity opens that lesson (the build's
# own package stays as it is).
scorm: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS) --target scorm
	@$(if $(SCORM_LESSON),python3 web/scorm.py --folder $(BUILD_DIR)/web/folder \
		--out $(BUILD_DIR)/web/trassola-scorm-lesson.zip --lesson '$(SCORM_LESSON)' && \
		echo "wrote $(BUILD_DIR)/web/trassola-scorm-lesson.zip",true)

screenshot: build
	sh scripts/screenshot.sh $(BUILD_DIR) docs

clean:
	rm -rf $(BUILD_DIR)

# The whole project built with AddressSanitizer and UndefinedBehaviorSanitizer, and every
# test run on that build. Any finding aborts the test that hit it. (No strict_string_checks:
# libxkbcommon-x11 hands strndup() buffers that are not NUL-terminated, which is allowed.)
SANITIZE_DIR ?= build-sanitize
SANITIZER_ENV = \
	ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: test-sanitize
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRASSOLA_SANITIZE=ON -DTRASSOLA_BUILD_BENCHMARKS=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) --parallel $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS)

# A long run of the randomized model check: make soak [SOAK_EVENTS=n] [SOAK_SEED=n]
# [SOAK_TIMEOUT=seconds]. A million events take 8 to 30 minutes, one test function all
# along, so QtTest's watchdog (300 s a function unless told) gets SOAK_TIMEOUT instead.
SOAK_EVENTS ?= 1000000
SOAK_SEED ?= $(shell date +%s)
SOAK_TIMEOUT ?= 14400
.PHONY: soak
soak: build
	QT_QPA_PLATFORM=offscreen TRASSOLA_EVENTS=$(SOAK_EVENTS) TRASSOLA_SEED=$(SOAK_SEED) \
		QTEST_FUNCTION_TIMEOUT=$(SOAK_TIMEOUT)000 $(BUILD_DIR)/tests/ui/tst_modelcheck

# Every benchmark with median, min and max (see docs/performance.md). Not part of `make test`.
.PHONY: bench
bench: build
	/usr/bin/python3 bench/run_all.py $(BUILD_DIR)
