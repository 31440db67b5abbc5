#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes a release of the commit checked out: installs what is missing, builds
# Kickora for each platform as a release is built (CMake's Release type,
# optimised, no tests) in new trees under build/release, and writes into
# dist/ what users download, with their SHA-256 sums:
#   kickora_<version>_amd64.deb, kickora_<version>_arm64.deb,
#   kickora-<version>-win64.zip, kickora-<version>-win64.exe, SHA256SUMS.
# The version is the CMake project's. The downloads are the same bit for bit
# wherever and whenever the same commit is built on Debian 12 with the same
# packages: every date in them is the commit's (SOURCE_DATE_EPOCH), and no
# folder, user, umask, time zone or locale of the machine gets into them.
# Arguments name the downloads to make, of amd64, arm64 and windows (all
# three when none is named); dist/ then holds those and their sums.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
source scripts/cross-builds.sh
source scripts/debian-release.sh

# Made on Debian 12, the Debian packages depend on Debian 12's Qt libraries,
# which Debian 13 has too; made on Debian 13 they would depend on its
# renamed ones (libqt6core6t64), which Debian 12 lacks.
require_debian_12 scripts/release.sh

platforms=("$@")
((${#platforms[@]})) || platforms=(amd64 arm64 windows)
packages=()
for platform in "${platforms[@]}"; do
    case $platform in
    amd64) ;;
    arm64) packages+=("${arm64_build_packages[@]}") ;;
    windows) packages+=("${windows_build_packages[@]}") ;;
    *)
        echo "usage: scripts/release.sh [amd64] [arm64] [windows]" >&2
        exit 2
        ;;
    esac
done
# What the program needs, and what makes the Debian packages: CPack's
# generator runs file and dpkg-shlibdeps (dpkg-dev).
step "Packages for the release" scripts/deps.sh --program git dpkg-dev file "${packages[@]}"

# The dates of everything built: the icons rcc embeds, the Windows files'
# headers (ld and strip), the members of the packages (CPack, dpkg-deb).
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
commit=$(git rev-parse HEAD)
echo "Release of $commit, dated $(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S UTC')"
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
    echo "warning: the sources differ from $commit; these downloads are not what $commit makes" >&2
fi

# Another build of the same commit gives the same bytes with the same tools:
# the log names them, to compare with another's.
build_tools() {
    dpkg-query -W -f='${binary:Package} ${Version}\n' cmake ninja-build dpkg g++-12 binutils qt6-base-dev \
        g++-12-aarch64-linux-gnu binutils-aarch64-linux-gnu qt6-base-dev:arm64 \
        g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis python3 zlib1g 2>/dev/null || true
    if [[ " ${platforms[*]} " == *" windows "* ]]; then
        local qt
        qt=$(scripts/windows-qt.sh)
        echo "Qt for Windows in $qt:"
        (cd "$qt/bin" && sha256sum Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll)
    fi
}
step "What the release is built with" build_tools

jobs=$(nproc)
rm -rf dist
mkdir dist

# `release PLATFORM CONFIGURE [ARGUMENTS...]` builds a new tree for the
# platform with the configuring command given and its packages into dist/.
release() {
    local platform=$1 configure=$2
    shift 2
    local tree=build/release/$platform
    rm -rf "$tree"
    "$configure" "$tree" "$@" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    cmake --build "$tree" -j "$jobs"
    cpack --config "$tree/CPackConfig.cmake" -B "$tree/packages"
    cp "$tree"/packages/kickora[_-]* dist/
}
configure_amd64() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@"
}
release_windows() {
    local qt
    qt=$(scripts/windows-qt.sh)
    release windows configure_windows "$qt"
}

for platform in "${platforms[@]}"; do
    case $platform in
    amd64) step "amd64 Debian package" release amd64 configure_amd64 ;;
    arm64) step "arm64 Debian package" release arm64 configure_arm64 ;;
    windows) step "Windows zip and installer" release_windows ;;
    esac
done

write_sums() {
    (
        cd dist
        # Listed in the order of their names, whatever the locale.
        export LC_ALL=C
        local downloads=(*)
        sha256sum -- "${downloads[@]}" >SHA256SUMS
    )
}
step "Checksums" write_sums
cat dist/SHA256SUMS
