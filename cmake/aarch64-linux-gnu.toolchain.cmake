# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cross-builds 64-bit ARM Linux programs on a Debian amd64 machine with
# Debian's own cross compiler (g++-aarch64-linux-gnu) and Debian's arm64
# libraries installed beside the machine's through multiarch
# (dpkg --add-architecture arm64; qt6-base-dev:arm64, libmpfr-dev:arm64, ...).
# Qt's build tools (moc, uic, rcc) are the machine's own:
#   -DCMAKE_TOOLCHAIN_FILE=<this file> -DQT_HOST_PATH=/usr
#   -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Multiarch keeps both architectures under /usr: libraries and packages are
# looked up in /usr/lib/aarch64-linux-gnu (the compiler's library
# architecture), headers in /usr/include, where the arm64 ones that differ
# sit in /usr/include/aarch64-linux-gnu. No sysroot is needed.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# pkg-config would otherwise offer the machine's own amd64 libraries.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})

# Programs of the build (the tests, GoogleTest listing its cases) run under
# user-mode QEMU (Debian: qemu-user). They find the arm64 loader and
# libraries where multiarch put them, so QEMU needs no library prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
