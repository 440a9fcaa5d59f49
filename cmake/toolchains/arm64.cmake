# Debian's arm64 (64-bit ARM, char unsigned): cross-compiled with Debian's cross compilers, run under qemu-user.
set(QUIRBEL_DEBIAN_ARCH arm64)
set(QUIRBEL_GNU_TYPE aarch64-linux-gnu)
set(QUIRBEL_MULTIARCH aarch64-linux-gnu)
set(QUIRBEL_SYSTEM_PROCESSOR aarch64)
set(QUIRBEL_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
