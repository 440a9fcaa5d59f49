# Debian's s390x (64-bit IBM Z, big-endian, char unsigned): cross-compiled with Debian's cross compilers, run under qemu-user.
set(QUIRBEL_DEBIAN_ARCH s390x)
set(QUIRBEL_GNU_TYPE s390x-linux-gnu)
set(QUIRBEL_MULTIARCH s390x-linux-gnu)
set(QUIRBEL_SYSTEM_PROCESSOR s390x)
# Its C and C++ libraries are those of the cross compiler: the archive this is built from may
# lack builds of the newest libc6 for s390x, so the tests are built without Qt, against them.
set(QUIRBEL_QEMU qemu-s390x -L /usr/s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
