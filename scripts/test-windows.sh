#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds Kickora and all its tests for 64-bit
# Windows (in build/windows), runs the whole test suite under Wine, and makes
# what Windows users download: build/windows/kickora-1.0.0-win64.zip and the
# installer build/windows/kickora-1.0.0-win64.exe, which the suite installs,
# starts and uninstalls again. Arguments -DNAME=VALUE go to CMake (settings
# of the build, such as how long a long test runs), all others to ctest
# (for example -R tst_dialogs).
#
# Qt for Windows comes from scripts/windows-qt.sh. The tests run in new Wine
# prefixes, one for each locale, thrown away afterwards, on a virtual X
# display (Xvfb): on Windows the windows need Qt's real platform, since its
# offscreen one finds no fonts there. The window font's and the dialogs'
# tests run once more in prefixes that have Wine's own fonts
# (scripts/wine-fonts.sh). No Wine run adds anything to the host's desktop
# menus, which is checked at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
source scripts/suite-arguments.sh
source scripts/cross-builds.sh
source scripts/host-menus.sh

step "Packages for the Windows build" scripts/deps.sh "${windows_build_packages[@]}" "${windows_test_packages[@]}"

split_arguments "$@"

# Each script prints the folder it prepared; the build below names both.
prepare_qt_and_fonts() {
    qt=$(scripts/windows-qt.sh)
    wine_fonts=$(scripts/wine-fonts.sh)
}
step "Qt for Windows and Wine's fonts" prepare_qt_and_fonts
jobs=$(nproc)
build_windows() {
    configure_windows build/windows "$qt" -DKICKORA_WERROR=ON \
        -DKICKORA_WINE_FONTS="$wine_fonts" "${cmake_settings[@]}"
    cmake --build build/windows -j "$jobs"
}
step "Windows build (MinGW-w64)" build_windows

record_host_menus

run=$(mktemp -d)
# The tests' prefixes are all named after this one, one for each locale and
# font set (run-under-wine); each keeps its server up while the tests run.
export WINEPREFIX=$run/wine
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
cleanup() {
    local prefix
    for prefix in "$run"/wine*/; do
        [[ -d $prefix ]] || continue
        WINEPREFIX=${prefix%/} "$wineserver" -k 2>/dev/null || true
    done
    rm -rf "$run"
}
trap cleanup EXIT

step "Windows tests under Wine" xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    ctest --test-dir build/windows --output-on-failure -j "$jobs" "${ctest_arguments[@]}"
step "The host's desktop menus" check_host_menus

for download in build/windows/kickora-*-win64.zip build/windows/kickora-*-win64.exe; do
    [[ ! -f $download ]] || echo "Made $download"
done
