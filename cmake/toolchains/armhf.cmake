# Debian's armhf (32-bit ARM with hardware floating point, char unsigned): cross-compiled with Debian's cross compilers, run under qemu-user.
set(QUIRBEL_DEBIAN_ARCH armhf)
set(QUIRBEL_GNU_TYPE arm-linux-gnueabihf)
set(QUIRBEL_MULTIARCH arm-linux-gnueabihf)
set(QUIRBEL_SYSTEM_PROCESSOR arm)
set(QUIRBEL_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
