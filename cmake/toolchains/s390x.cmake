# Debian's s390x (64-bit IBM Z, big-endian, char unsigned): cross-compiled with Debian's cross compilers, run under qemu-user.
set(QUIRBEL_DEBIAN_ARCH s390x)
set(QUIRBEL_GNU_TYPE s390x-linux-gnu)
set(QUIRBEL_MULTIARCH s390x-linux-gnu)
set(QUIRBEL_SYSTEM_PROCESSOR s390x)
# Built without Qt only (make test-arch CROSS_QT=OFF), against the cross compiler's C and C++
# libraries: the archive may lack s390x builds of the release's newest libc6, which every
# s390x library package needs.
set(QUIRBEL_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
