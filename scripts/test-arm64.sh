#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds Kickora and all its tests for 64-bit ARM
# Linux (in build/arm64) with Debian's cross compiler and Debian's arm64
# libraries (multiarch), runs the whole test suite under user-mode QEMU,
# offscreen, and makes the Debian package build/arm64/kickora_1.0.0_arm64.deb.
# Arguments -DNAME=VALUE go to CMake (settings of the build, such as how long
# a long test runs), all others to ctest (for example -R tst_dialogs).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
source scripts/suite-arguments.sh
source scripts/cross-builds.sh

step "Packages for the arm64 build" scripts/deps.sh "${arm64_build_packages[@]}" "${arm64_test_packages[@]}"
require aarch64-linux-gnu-g++ "the arm64 build"
require qemu-aarch64 "the arm64 tests"

split_arguments "$@"

jobs=$(nproc)
build_arm64() {
    configure_arm64 build/arm64 -DKICKORA_WERROR=ON "${cmake_settings[@]}"
    cmake --build build/arm64 -j "$jobs"
}
step "arm64 build (GCC cross compiler)" build_arm64

step "arm64 tests under QEMU" env QT_QPA_PLATFORM=offscreen \
    ctest --test-dir build/arm64 --output-on-failure -j "$jobs" "${ctest_arguments[@]}"

make_package() {
    (cd build/arm64 && cpack -G DEB)
}
step "arm64 Debian package" make_package
for package in build/arm64/kickora_*_arm64.deb; do
    echo "Made $package"
done
