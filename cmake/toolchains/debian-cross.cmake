# What every cross build on Debian shares, for the toolchain files beside this one, which set
# QUIRBEL_DEBIAN_ARCH (Debian's name of the architecture), QUIRBEL_GNU_TYPE (the compilers'
# prefix), QUIRBEL_MULTIARCH (the folder of its libraries under /usr/lib) and QUIRBEL_QEMU
# (qemu-user's program for it). The architecture's libraries are Debian's multiarch packages
# (tools/install-cross-deps), its tools the build machine's own.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${QUIRBEL_SYSTEM_PROCESSOR})
set(CMAKE_C_COMPILER ${QUIRBEL_GNU_TYPE}-gcc)
set(CMAKE_CXX_COMPILER ${QUIRBEL_GNU_TYPE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${QUIRBEL_MULTIARCH})
set(PKG_CONFIG_EXECUTABLE ${QUIRBEL_GNU_TYPE}-pkg-config)

# Libraries and headers of the architecture only; programs (moc, python3, pdftotext) of the
# build machine.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Qt's build tools (moc, rcc) are the build machine's.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)

# ctest runs each test program through qemu-user, which finds the architecture's loader and
# libraries where multiarch put them. Where the architecture's own libc6 could not be
# installed (s390x, see s390x.cmake), those of the cross compiler in /usr/TRIPLET instead:
# qemu-user then looks for every file there first. The tests that start a program of the
# build themselves are told the same command (tests/CMakeLists.txt), and so is
# tools/collect-checksums (build-ARCH/emulator.txt).
if(EXISTS /usr/lib/${QUIRBEL_MULTIARCH}/libc.so.6)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUIRBEL_QEMU})
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR env QEMU_LD_PREFIX=/usr/${QUIRBEL_GNU_TYPE} ${QUIRBEL_QEMU})
endif()
