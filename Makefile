# Quirbel's commands. Each one first installs the Debian packages it needs that are
# missing (as root, or through sudo), so that it is the whole set-up on a fresh machine.

BUILD ?= build
JOBS ?= $(shell nproc)

# To build the program and its tests.
BUILD_PACKAGES = cmake make g++ pkg-config qt6-base-dev libqt6opengl6-dev qt6-multimedia-dev libgl1-mesa-dev \
  libxcb1-dev libcups2-dev libgtest-dev libgmock-dev fonts-liberation libbenchmark-dev clang libclang-rt-dev
# To run it as users do, and to test it in a real X server with real devices.
RUN_PACKAGES = python3 xvfb openbox xdotool xclip x11-utils imagemagick cups cups-client cups-bsd \
  printer-driver-cups-pdf poppler-utils pulseaudio pulseaudio-utils sox espeak-ng \
  libqt6multimedia6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good hyperfine \
  desktop-file-utils libglib2.0-bin dbus-daemon dbus-bin at-spi2-core python3-pyatspi \
  valgrind python3-xlib fonts-dejavu-core
# To build the Debian package and check it as Debian does.
PACKAGE_PACKAGES = dpkg-dev lintian appstream man-db groff-base

.PHONY: all deps build run check test bench clean install uninstall autostart no-autostart deb

# Where install puts the program, for the user who runs it (no root needed), and the folder
# of the programs that start with the user's session.
PREFIX ?= $(HOME)/.local
AUTOSTART_DIR ?= $(or $(XDG_CONFIG_HOME),$(HOME)/.config)/autostart
# The menu entry, named by the program's AppStream id.
DESKTOP_ENTRY = io.github.quirbel.Quirbel.desktop

all: build

# The benchmark's yardstick, without the joke files it recommends: it reads only ours.
YARDSTICK_PACKAGES = fortune-mod
# Fortune files that quirbel-collect's tests and benchmark read where Debian puts them, and the
# tools that check its manual page.
FORTUNE_PACKAGES = fortunes-min fortunes fortunes-de fortunes-ru
MANUAL_PACKAGES = man-db groff-base

# NO_DEPS=1 leaves the package step out (the tests run make targets with it: a test installs nothing).
deps:
ifeq ($(NO_DEPS),)
	@tools/install-packages $(BUILD_PACKAGES) $(RUN_PACKAGES) $(PACKAGE_PACKAGES)
	@tools/install-packages --no-recommends $(YARDSTICK_PACKAGES) $(FORTUNE_PACKAGES) $(MANUAL_PACKAGES)
endif

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/quirbel/quirbel

# The quick loop while working: the unit and headless tests alone (no X server, none of
# the end-to-end tests), on the normal build.
check: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE e2e

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-sanitizers
	JOBS=$(JOBS) FUZZ_SEED=$(FUZZ_SEED) fuzz/run.sh --runs $(FUZZ_TEST_RUNS) $(FUZZ_BUILD)

# The whole test suite again, built with GCC's AddressSanitizer and UndefinedBehaviorSanitizer
# in a build of its own: any report fails its test. tests/reliability/lsan.supp names the
# system libraries whose leaks are not the program's.
ASAN_BUILD ?= build-asan
SANITIZE = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
SANITIZER_ENV = LSAN_OPTIONS=suppressions=$(CURDIR)/tests/reliability/lsan.supp \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: test-sanitizers fuzz
test-sanitizers: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS=$(SANITIZE)" \
	  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# libFuzzer on each reader of a file the program reads (fuzz/run.sh), built with clang:
# test replays each target's seed corpus and tries FUZZ_TEST_RUNS inputs from the fixed
# seed FUZZ_SEED, the same inputs at every run, so that a failure reproduces; fuzz gives
# each target FUZZ_SECONDS of fuzzing that goes on from what earlier runs found.
FUZZ_BUILD ?= build-fuzz
FUZZ_TEST_RUNS ?= 20000
FUZZ_SEED ?= 1
FUZZ_SECONDS ?= 300
fuzz: deps
	JOBS=$(JOBS) fuzz/run.sh $(FUZZ_SECONDS) $(FUZZ_BUILD)

# The whole test suite, as CI runs it (.ci/run), in a fresh clone of this commit (with the
# uncommitted changes) inside a Debian 13 root, or a Debian 12 one, made with mmdebstrap and
# kept in /var/cache/quirbel-roots (tools/debian-root says more; FRESH_ROOT=1 makes it anew).
.PHONY: test-debian12 test-debian13
test-debian12:
	tools/debian-root bookworm
test-debian13:
	tools/debian-root trixie

# The performance table (the README's Performance section says what it measures); not part of test.
bench: build
	python3 bench/run_bench.py --build $(BUILD)

# The program folder $(PREFIX)/lib/quirbel (the settings files are written beside the program),
# the link $(PREFIX)/bin/quirbel, the menu entry and the icon.
install: build
	cmake --install $(BUILD) --prefix "$$(realpath -m "$(PREFIX)")"

# The Debian package build/quirbel_<version>-1_amd64.deb, from the same build: installed for the
# whole machine into a staging folder, then packed (cmake/QuirbelDeb.cmake).
deb: build
	cmake --build $(BUILD) --target deb

# Takes away what install put down, and the autostart entry; PURGE=1 takes the settings files too.
# Nothing to install first: cmake is there wherever make install ran.
uninstall:
	cmake -DPREFIX="$(PREFIX)" -DPURGE="$(PURGE)" -DAUTOSTART_DIR="$(AUTOSTART_DIR)" -P cmake/QuirbelUninstall.cmake

# A new joke at each login: the installed menu entry into the XDG autostart folder (installing first
# when the program is not installed yet).
autostart: deps
	@test -f "$(PREFIX)/share/applications/$(DESKTOP_ENTRY)" || $(MAKE) install
	mkdir -p "$(AUTOSTART_DIR)"
	cp "$(PREFIX)/share/applications/$(DESKTOP_ENTRY)" "$(AUTOSTART_DIR)/$(DESKTOP_ENTRY)"

no-autostart:
	rm -f "$(AUTOSTART_DIR)/$(DESKTOP_ENTRY)"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
