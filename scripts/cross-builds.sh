# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the scripts that build Kickora for Windows or for 64-bit ARM
# Linux: the Windows and the arm64 test suites, and the release. What each
# build needs installed, what its tests need beyond that, and how its tree is
# configured.

windows_build_packages=(
    # The compilers, and the pkg-config wrapper that sees Windows libraries only.
    g++-mingw-w64-x86-64-posix mingw-w64-tools
    # The installer; Python draws its welcome picture from the icon and lays
    # out the zip.
    nsis python3
)
windows_test_packages=(
    # GoogleTest's sources, built for Windows with the tests.
    googletest
    # Wine, and the X extensions its display driver loads when present.
    wine64 libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1 libxcomposite1 libxfixes3
    # A virtual display, and xwininfo to see that the installed program's window shows.
    xvfb xauth x11-utils
    # The Russian locale that Wine gives the Windows user in the comma test.
    locales
    # The tools that read the resources back from kickora.exe.
    icoutils
)

arm64_build_packages=(
    # The cross compiler.
    g++-aarch64-linux-gnu
    # What the program is built against, for arm64.
    qt6-base-dev:arm64 libfontconfig-dev:arm64 libmpfr-dev:arm64 libgmp-dev:arm64
    # Qt's build tools (moc, uic, rcc) are the machine's own.
    qt6-base-dev-tools
)
arm64_test_packages=(
    # The emulator that runs the tests, and what they load beyond the program.
    qemu-user qt6-qpa-plugins:arm64 libgtest-dev:arm64
)

# `configure_windows DIR QT [CMAKE ARGUMENTS...]` configures a Windows tree
# with Qt for Windows from QT (scripts/windows-qt.sh prints it).
configure_windows() {
    local dir=$1 qt=$2
    shift 2
    cmake -S . -B "$dir" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.toolchain.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "$@"
}

# `configure_arm64 DIR [CMAKE ARGUMENTS...]` configures an arm64 tree.
configure_arm64() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.toolchain.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "$@"
}
