# Quirbel's commands. Each one first installs the Debian packages it needs that are
# missing (as root, or through sudo), so that it is the whole set-up on a fresh machine.

BUILD ?= build
JOBS ?= $(shell nproc)

# What building needs is debian/control's Build-Depends, the one list of them: build-deps
# installs them (tools/install-build-depends, by apt-get build-dep); build-deps-no-tests
# without those only the tests need. What the tests need beyond that is the lists below.
# To run the program as users do, and to test it in a real X server with real devices.
# The sound tests' PulseAudio server is their own, unpacked into build/ (tools/private-pulseaudio),
# never a second sound server for the machine; pulseaudio-utils holds only its clients.
TEST_RUN_PACKAGES = xvfb openbox xdotool xclip x11-utils x11-xserver-utils imagemagick cups cups-client cups-bsd \
  printer-driver-cups-pdf pulseaudio-utils sox espeak-ng \
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good \
  desktop-file-utils libglib2.0-bin dbus-daemon dbus-bin at-spi2-core python3-pyatspi \
  valgrind python3-xlib qt6-translations-l10n fonts-wqy-microhei
# To test it in a Wayland session too: headless sway with XWayland, its keyboard, clipboard,
# screenshots and clipboard manager, and Qt's Wayland plugin.
WAYLAND_TEST_PACKAGES = sway wl-clipboard grim xwayland x11-xserver-utils clipman qt6-wayland
# The two big desktops' compositors, headless: GNOME Shell (keys through mutter's D-Bus interface,
# reached with GLib's bindings) and KDE Plasma's KWin with its own window frame.
DESKTOP_TEST_PACKAGES = gnome-shell kwin-wayland kwin-style-breeze dbus-daemon python3-gi gir1.2-glib-2.0
# To fuzz the file readers with libFuzzer.
FUZZ_PACKAGES = clang libclang-rt-dev
# To build the Debian package and check it as Debian does.
PACKAGE_PACKAGES = dpkg-dev lintian appstream man-db groff-base
# To prove the Build-Depends complete in clean roots (tools/check-build-depends).
ROOT_PACKAGES = mmdebstrap dpkg-dev

.PHONY: all deps build-deps build-deps-no-tests build run check test bench clean install uninstall autostart \
  no-autostart deb source check-build-depends

# Where install puts the program, for the user who runs it (no root needed), and the folder
# of the programs that start with the user's session.
PREFIX ?= $(HOME)/.local
AUTOSTART_DIR ?= $(or $(XDG_CONFIG_HOME),$(HOME)/.config)/autostart
# The menu entry, named by the program's AppStream id.
DESKTOP_ENTRY = io.github.quirbel.Quirbel.desktop

all: build

# The benchmark's yardstick, without the joke files it recommends: it reads only ours.
YARDSTICK_PACKAGES = fortune-mod
# What times the benchmark's whole processes, for make bench alone (Debian 14 has no package of it
# yet, and the tests do not need it).
BENCH_PACKAGES = hyperfine
# Fortune files that quirbel-collect's tests and benchmark read where Debian puts them, and the
# tools that check its manual page.
FORTUNE_PACKAGES = fortunes-min fortunes fortunes-de fortunes-ru
MANUAL_PACKAGES = man-db groff-base

# NO_DEPS=1 leaves the package steps out (the tests run make targets with it: a test installs nothing).
# build-deps: what building the program and its tests needs; deps: all the tests need besides.
build-deps:
ifeq ($(NO_DEPS),)
	@tools/install-build-depends
endif

build-deps-no-tests:
ifeq ($(NO_DEPS),)
	@tools/install-build-depends --no-tests
endif

PRIVATE_PULSEAUDIO = build/private-pulseaudio
deps: build-deps
ifeq ($(NO_DEPS),)
	@tools/install-packages $(TEST_RUN_PACKAGES) $(FUZZ_PACKAGES) $(PACKAGE_PACKAGES)
	@tools/install-packages --no-recommends $(WAYLAND_TEST_PACKAGES) $(DESKTOP_TEST_PACKAGES)
	@tools/install-packages --no-recommends $(YARDSTICK_PACKAGES) $(FORTUNE_PACKAGES) $(MANUAL_PACKAGES)
	@tools/private-pulseaudio $(PRIVATE_PULSEAUDIO)
endif

# Each build is a preset of CMakePresets.json, in the folder given here.
build: build-deps
	cmake --preset default -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS)

# The program alone, in a build of its own without the tests (the one make install installs
# from), started from its folder.
PROGRAM_BUILD ?= build-program
.PHONY: program
program: build-deps-no-tests
	cmake --preset program -B $(PROGRAM_BUILD)
	cmake --build $(PROGRAM_BUILD) -j $(JOBS)

run: program
	$(PROGRAM_BUILD)/quirbel/quirbel

# The quick loop while working: the unit and headless tests alone (no X server, none of
# the end-to-end tests), on the normal build; they need the Build-Depends alone, no test tool.
check: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE e2e

# TEST_SUITE_ONLY=1 leaves the sanitizers' run and the fuzzing out: CI's README stages run them in
# one release's stage only, as they find the same faults on each.
test: deps build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
ifeq ($(TEST_SUITE_ONLY),)
	$(MAKE) --no-print-directory test-sanitizers
	JOBS=$(JOBS) FUZZ_SEED=$(FUZZ_SEED) fuzz/run.sh --runs $(FUZZ_TEST_RUNS) $(FUZZ_BUILD)
endif

# The whole test suite again, built with GCC's AddressSanitizer and UndefinedBehaviorSanitizer
# in a build of its own: any report fails its test. tests/reliability/lsan.supp names the
# system libraries whose leaks are not the program's.
ASAN_BUILD ?= build-asan
SANITIZER_ENV = LSAN_OPTIONS=suppressions=$(CURDIR)/tests/reliability/lsan.supp \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: test-sanitizers fuzz
test-sanitizers: deps
	cmake --preset sanitizers -B $(ASAN_BUILD)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# libFuzzer on each reader of a file the program reads (fuzz/run.sh), built with clang:
# test replays each target's seed corpus and tries FUZZ_TEST_RUNS inputs from the fixed
# seed FUZZ_SEED, the same inputs at every run, so that a failure reproduces; fuzz gives
# each target FUZZ_SECONDS of fuzzing that goes on from what earlier runs found.
FUZZ_BUILD ?= build-fuzz
FUZZ_TEST_RUNS ?= 60000
FUZZ_SEED ?= 1
FUZZ_SECONDS ?= 300
fuzz: deps
	JOBS=$(JOBS) fuzz/run.sh $(FUZZ_SECONDS) $(FUZZ_BUILD)

# The whole test suite, as CI runs it (.ci/run), in a fresh clone of this commit (with the
# uncommitted changes) inside a Debian 13 root, or a Debian 12 one, made with mmdebstrap and
# kept in /var/cache/quirbel-roots (tools/debian-root says more; FRESH_ROOT=1 makes it anew).
.PHONY: test-debian12 test-debian13 test-debian14
test-debian12:
	tools/debian-root bookworm
test-debian13:
	tools/debian-root trixie
test-debian14:
	tools/debian-root forky

# Debian's other architectures: ARCH (arm64, armhf, s390x, i386) cross-built with Debian's cross
# compilers and its libraries as multiarch packages, inside a Debian root of the release RELEASE
# kept for these builds alone ($(CROSS_ROOTS)/RELEASE, tools/debian-root), so that no foreign
# architecture comes onto this machine. test-arch builds the program, quirbel-collect and the
# tests into build-ARCH (without Qt with CROSS_QT=OFF) and runs the tests that need no display
# under qemu-user; deb-arch builds the package with the cross and nocheck profiles and lintian
# checks it. test-architectures runs them for each architecture and release it tests
# (tools/test-architectures says which).
ARCH ?= arm64
RELEASE ?= trixie
CROSS_ROOTS ?= /var/cache/quirbel-roots/cross
CROSS_QT ?= ON
CROSS_BUILD = build-$(ARCH)
# Debian's optimisation without its debugging information, which the tests do not use and
# which costs a good part of the compile time.
CROSS_OPTIMIZE = -O2 -DNDEBUG
# The compilers' results kept in the root between runs (ccache), as the root itself is.
CROSS_CACHE = CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_DIR=/var/cache/quirbel-ccache
.PHONY: test-arch deb-arch test-architectures
test-arch:
ifeq ($(QUIRBEL_DEBIAN_ROOT),)
	QUIRBEL_ROOTS=$(CROSS_ROOTS) tools/debian-root $(RELEASE) make test-arch ARCH=$(ARCH) CROSS_QT=$(CROSS_QT)
else
	tools/install-cross-deps $(if $(filter OFF,$(CROSS_QT)),--no-qt) $(ARCH)
	@tools/install-packages --no-recommends $(FORTUNE_PACKAGES) python3 ccache
	$(CROSS_CACHE) cmake -S . -B $(CROSS_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/toolchains/$(ARCH).cmake \
	  -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=$(CROSS_OPTIMIZE)" -DQUIRBEL_QT=$(CROSS_QT)
	cmake --build $(CROSS_BUILD) -j $(JOBS)
	cd $(CROSS_BUILD) && ctest --output-on-failure -j $(JOBS) -LE e2e
	tools/collect-checksums $(CROSS_BUILD)/quirbel/quirbel-collect $$(cat $(CROSS_BUILD)/emulator.txt) | tee $(CROSS_BUILD)/collect-checksums.txt
endif

deb-arch:
ifeq ($(QUIRBEL_DEBIAN_ROOT),)
	QUIRBEL_ROOTS=$(CROSS_ROOTS) tools/debian-root $(RELEASE) make deb-arch ARCH=$(ARCH)
else
	tools/install-cross-deps --no-tests $(ARCH)
	@tools/install-packages --no-recommends lintian appstream ccache
	rm -rf $(DEB_WORK)-$(ARCH)
	tools/copy-source $(DEB_WORK)-$(ARCH)/quirbel
	cd $(DEB_WORK)-$(ARCH)/quirbel && $(CROSS_CACHE) DEB_BUILD_OPTIONS="nocheck parallel=$(JOBS)" \
	  dpkg-buildpackage -a$(ARCH) -Pcross,nocheck -us -uc -b
	cp $(DEB_WORK)-$(ARCH)/*.deb $(BUILD)/
	dpkg-deb -I $(BUILD)/quirbel_*_$(ARCH).deb
	lintian --info --pedantic $(DEB_WORK)-$(ARCH)/quirbel_*_$(ARCH).changes | tee $(DEB_WORK)-$(ARCH)/lintian.txt
	@# No error and no warning, as the amd64 package's test asks (tests/e2e/test_package.py), which
	@# lets through Debian 13's report of appstream's warning of the missing homepage.
	! grep -E '^[EW]: ' $(DEB_WORK)-$(ARCH)/lintian.txt | grep -v '^W: quirbel: appstream-metadata-validation-failed'
endif

test-architectures:
	JOBS=$(JOBS) CROSS_ROOTS=$(CROSS_ROOTS) tools/test-architectures

# The performance table (docs/PERFORMANCE.md says what it measures); not part of test.
bench: deps build
ifeq ($(NO_DEPS),)
	@tools/install-packages $(BENCH_PACKAGES)
endif
	python3 -m bench.run_bench --build $(BUILD)

# The program folder $(PREFIX)/lib/quirbel (the settings files are written beside the program),
# the link $(PREFIX)/bin/quirbel, the menu entry and the icon; from the program's build, without
# the tests.
install: program
	cmake --install $(PROGRAM_BUILD) --prefix "$$(realpath -m "$(PREFIX)")"

# The Debian package, $(BUILD)/quirbel_<version>_<arch>.deb with its -dbgsym package beside it:
# dpkg-buildpackage (debian/rules) on a copy of the source tree in $(BUILD)/package, so that
# nothing it makes lands in the tree or beside it; with the build profile and option nocheck, so
# that the tests are not built and their Build-Depends (which build-deps-no-tests leaves out)
# are not asked for.
DEB_WORK = $(BUILD)/package
deb: build-deps-no-tests
	rm -rf $(DEB_WORK)
	tools/copy-source $(DEB_WORK)/quirbel
	cd $(DEB_WORK)/quirbel && DEB_BUILD_OPTIONS="nocheck parallel=$(JOBS)" DEB_BUILD_PROFILES=nocheck \
	  dpkg-buildpackage -us -uc -b -Pnocheck
	cp $(DEB_WORK)/*.deb $(BUILD)/

# The source package in $(BUILD)/source: the orig tarball made by git archive from the last
# commit without debian/, and the debian/ folder of that commit (commit first).
VERSION = $(shell dpkg-parsechangelog -S Version | sed 's/-[^-]*$$//')
SOURCE_WORK = $(BUILD)/source
source: build-deps-no-tests
	rm -rf $(SOURCE_WORK) && mkdir -p $(SOURCE_WORK)/quirbel
	git archive --format=tar.gz --prefix=quirbel-$(VERSION)/ -o $(SOURCE_WORK)/quirbel_$(VERSION).orig.tar.gz \
	  HEAD -- . ':!debian'
	git archive HEAD | tar -x -C $(SOURCE_WORK)/quirbel
	cd $(SOURCE_WORK)/quirbel && dpkg-buildpackage -us -uc -S -d

# The Build-Depends proved complete: the package built in clean Debian 12 and 13 roots that have
# build-essential and apt-get build-dep alone (tools/check-build-depends; minutes, not part of test).
check-build-depends:
ifeq ($(NO_DEPS),)
	@tools/install-packages $(ROOT_PACKAGES)
endif
	JOBS=$(JOBS) tools/check-build-depends bookworm trixie

# Takes away what install put down, and the autostart entry; PURGE=1 takes the settings files too.
# Nothing to install first: cmake is there wherever make install ran.
uninstall:
	cmake -DPREFIX="$(PREFIX)" -DPURGE="$(PURGE)" -DAUTOSTART_DIR="$(AUTOSTART_DIR)" -P cmake/QuirbelUninstall.cmake

# A new joke at each login: a menu entry copied into the XDG autostart folder. The private copy's
# entry when there is one; else the package's, with nothing built; else a private copy installed first.
SYSTEM_APPLICATIONS ?= /usr/share/applications
PRIVATE_ENTRY = $(PREFIX)/share/applications/$(DESKTOP_ENTRY)
PACKAGE_ENTRY = $(SYSTEM_APPLICATIONS)/$(DESKTOP_ENTRY)
autostart:
	@if [ -f "$(PRIVATE_ENTRY)" ]; then entry="$(PRIVATE_ENTRY)"; \
	elif [ -f "$(PACKAGE_ENTRY)" ]; then entry="$(PACKAGE_ENTRY)"; \
	else $(MAKE) --no-print-directory install && entry="$(PRIVATE_ENTRY)"; fi && \
	mkdir -p "$(AUTOSTART_DIR)" && cp "$$entry" "$(AUTOSTART_DIR)/$(DESKTOP_ENTRY)" && \
	echo "Quirbel starts at each login: $(AUTOSTART_DIR)/$(DESKTOP_ENTRY), a copy of $$entry"

no-autostart:
	rm -f "$(AUTOSTART_DIR)/$(DESKTOP_ENTRY)"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(PROGRAM_BUILD)
