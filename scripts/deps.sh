#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs, through apt-get, what the machine lacks and Kickora needs.
# Packages already present are left alone.
#   scripts/deps.sh             what the program and all its tests need
#   scripts/deps.sh --program   only what building and running the program needs
# Further package names on the command line are installed too (for the
# benchmarks, the Windows and the arm64 builds); name:ARCH adds ARCH to
# dpkg's architectures.
set -euo pipefail
source "$(dirname "$0")/debian-release.sh"

program_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-qpa-plugins
    # Qt's own texts (the fields' context menus) in the user's language.
    qt6-translations-l10n
    # Start-up reads the font configuration ahead of Qt.
    libfontconfig-dev
    # Where MS Sans Serif is missing the windows ask for Arial; this brings a
    # font of Arial's widths, so the labels keep clear of the fields and the
    # dialogs keep their given sizes.
    fonts-liberation
)
# Where long double is not the x87 extended format (ARM), the scoring's
# arithmetic is GNU MPFR's.
case $(dpkg --print-architecture) in
amd64 | i386) ;;
*) program_packages+=(libmpfr-dev libgmp-dev) ;;
esac

test_packages=(
    # The scoring on GNU MPFR, which the suite runs everywhere; GoogleTest.
    libmpfr-dev libgmp-dev libgtest-dev
    # The validators of the desktop entry and the metainfo, the Debian
    # package and Debian's check of it, and the check of every file's
    # copyright and licence.
    desktop-file-utils appstream dpkg-dev file lintian reuse
    # The sanitizer run, the fuzzers (libFuzzer), clang-tidy and the layout
    # check, with the release's own Clang; llvm brings the symbolizer that
    # puts names into sanitizer reports.
    "clang-$clang_version" "libclang-rt-$clang_version-dev" "llvm-$clang_version"
    "clang-tidy-$clang_version" "clang-format-$clang_version"
    # The sanitizer build compiles the benchmarks too, for clang-tidy.
    libbenchmark-dev
    # The window over the accessibility bus: a private D-Bus session, the
    # bus itself, a virtual display, keys, and a libatspi client in Python.
    dbus-daemon at-spi2-core xvfb xdotool python3-gi gir1.2-atspi-2.0
)

packages=("${program_packages[@]}")
if [[ ${1:-} == --program ]]; then
    shift
else
    require_clang_version
    packages+=("${test_packages[@]}")
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    # Another installation running at the same time is waited for.
    lock=(-o DPkg::Lock::Timeout=600)
    # A package of another architecture (name:arm64, through multiarch)
    # needs that architecture added before the package lists are read.
    for p in "${missing[@]}"; do
        [[ $p == *:* ]] || continue
        architecture=${p##*:}
        if [[ $architecture != "$(dpkg --print-architecture)" ]] &&
            ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
            $sudo dpkg --add-architecture "$architecture"
        fi
    done
    $sudo apt-get "${lock[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi
