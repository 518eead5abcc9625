# The two set-up commands: `make run` and `make test`. Both install the Debian packages
# that are missing, configure and build; then they start the program or run every test.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test screenshot clean

all: build

deps:
	@sh scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	$(BUILD_DIR)/app/trassola

# Headless: window tests use Qt's offscreen platform, real-window tests their own Xvfb.
test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS)

screenshot: build
	sh scripts/screenshot.sh $(BUILD_DIR) docs/screenshot.png

clean:
	rm -rf $(BUILD_DIR)
