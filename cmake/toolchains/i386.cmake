# Debian's i386 (32-bit x86 without SSE2 in its baseline, char signed): cross-compiled with Debian's cross compilers, run under qemu-user.
set(QUIRBEL_DEBIAN_ARCH i386)
set(QUIRBEL_GNU_TYPE i686-linux-gnu)
set(QUIRBEL_MULTIARCH i386-linux-gnu)
set(QUIRBEL_SYSTEM_PROCESSOR i686)
set(QUIRBEL_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
