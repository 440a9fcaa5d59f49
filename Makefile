# Quirbel's commands. Each one first installs the Debian packages it needs that are
# missing (as root, or through sudo), so that it is the whole set-up on a fresh machine.

BUILD ?= build
JOBS ?= $(shell nproc)

# To build the program and its tests.
BUILD_PACKAGES = cmake make g++ pkg-config qt6-base-dev qt6-multimedia-dev libgl1-mesa-dev \
  libgtest-dev libgmock-dev fonts-liberation
# To run it as users do, and to test it in a real X server with real devices.
RUN_PACKAGES = python3 xvfb openbox xdotool xclip x11-utils imagemagick cups cups-client cups-bsd \
  printer-driver-cups-pdf poppler-utils pulseaudio pulseaudio-utils sox espeak-ng \
  libqt6multimedia6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good

.PHONY: all deps build run test bench clean

all: build

deps:
	@tools/install-packages $(BUILD_PACKAGES) $(RUN_PACKAGES)

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/quirbel/quirbel

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
