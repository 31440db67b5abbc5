#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes a release of the commit checked out: installs what is missing, builds
# Kickora for each platform as a release is built (CMake's Release type,
# optimised, no tests) in new trees under build/release, and writes into
# dist/ what users download, with their SHA-256 sums:
#   kickora_<version>_amd64.deb, kickora_<version>_arm64.deb,
#   kickora-<version>-win64.zip, kickora-<version>-win64.exe,
#   kickora-<version>-linux-x86_64.tar.xz (the Linux download that brings its
#   own Qt), SHA256SUMS.
# The version is the CMake project's. The downloads are the same bit for bit
# wherever and whenever the same commit is built on Debian 12 with the same
# packages: every date in them is the commit's (SOURCE_DATE_EPOCH), and no
# folder, user, umask, time zone or locale of the machine gets into them.
# Arguments name the downloads to make, of amd64, arm64, windows and
# portable (all four when none is named); dist/ then holds those and their
# sums.
#
# Signed when the caller names keys; without them the release is unsigned,
# as before. Options, before the downloads' names:
#   --openpgp-key KEY        signs SHA256SUMS with KEY of the caller's GnuPG
#                            home (GNUPGHOME): SHA256SUMS.asc, detached and
#                            armoured. gpg asks for its passphrase itself.
#   --authenticode FILE      signs kickora.exe (in the zip and the installer),
#                            the installer's uninstaller and the installer with
#   --authenticode-password FILE
#                            the certificate and key of the PKCS#12 FILE and
#                            the password held in that file (never one given
#                            on the command line). Each signature is also
#                            put into dist/ detached (NAME.p7s).
#   --timestamp URL          has the Authenticode signatures time-stamped by
#                            that RFC 3161 server (needs the network).
#   --attach-signatures DIR  attaches the detached signatures in DIR, a
#                            published release's, instead of signing: the
#                            unsigned rebuild becomes that release byte for
#                            byte (its SHA256SUMS.asc is copied alongside).
#   --trust CA               a certificate authority the Authenticode
#                            signatures chain to that the system does not
#                            trust (a test's own), for the checks on attaching.
# The last line says whether the release is signed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
source scripts/cross-builds.sh
source scripts/debian-release.sh

# Made on Debian 12, the Debian packages depend on Debian 12's Qt libraries,
# which Debian 13 has too; made on Debian 13 they would depend on its
# renamed ones (libqt6core6t64), which Debian 12 lacks.
require_debian_12 scripts/release.sh

usage="usage: scripts/release.sh [--openpgp-key KEY] [--authenticode FILE --authenticode-password FILE]"
usage+=" [--timestamp URL] [--attach-signatures DIR] [--trust CA] [amd64] [arm64] [windows] [portable]"
openpgp_key="" authenticode="" authenticode_password="" timestamp="" attach="" trust=""
while (($#)) && [[ $1 == --* ]]; do
    (($# >= 2)) || {
        echo "$usage" >&2
        exit 2
    }
    case $1 in
    --openpgp-key) openpgp_key=$2 ;;
    --authenticode) authenticode=$(realpath "$2") ;;
    --authenticode-password) authenticode_password=$(realpath "$2") ;;
    --timestamp) timestamp=$2 ;;
    --attach-signatures) attach=$(realpath "$2") ;;
    --trust) trust=$(realpath "$2") ;;
    *)
        echo "$usage" >&2
        exit 2
        ;;
    esac
    shift 2
done
if [[ -n $authenticode$authenticode_password && (-z $authenticode || -z $authenticode_password) ]]; then
    echo "error: --authenticode and --authenticode-password go together" >&2
    exit 2
fi
if [[ -n $attach && -n $authenticode$openpgp_key ]]; then
    echo "error: --attach-signatures makes a published release again; it signs nothing" >&2
    exit 2
fi

platforms=("$@")
((${#platforms[@]})) || platforms=(amd64 arm64 windows portable)
packages=()
for platform in "${platforms[@]}"; do
    case $platform in
    amd64) ;;
    # What it brings of others': the Liberation fonts and Qt's translations
    # (deps.sh --program installs both) and their packages' copyright files;
    # patchelf gives Debian's libraries their run paths in it.
    portable) packages+=(xz-utils patchelf) ;;
    arm64) packages+=("${arm64_build_packages[@]}") ;;
    windows) packages+=("${windows_build_packages[@]}") ;;
    *)
        echo "$usage" >&2
        exit 2
        ;;
    esac
done
[[ -z $authenticode$attach ]] || packages+=(osslsigncode)
[[ -z $openpgp_key ]] || packages+=(gnupg)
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

# The Authenticode signatures, made or attached as the Windows programs are
# packaged (cmake/authenticode.cmake reads these).
signatures=$PWD/build/release/signatures
rm -rf "$signatures"
if [[ -n $authenticode$attach ]]; then
    mkdir -p "$signatures"
    [[ -z $attach ]] || cp "$attach"/*.p7s "$signatures"/ 2>/dev/null || true
    export KICKORA_SIGNATURES=$signatures KICKORA_AUTHENTICODE_CA=$trust
    if [[ -n $authenticode ]]; then
        export KICKORA_PKCS12=$authenticode KICKORA_PKCS12_PASSWORD_FILE=$authenticode_password
        export KICKORA_TIMESTAMP=$timestamp
    fi
fi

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
    # Signed as they were packaged: kickora.exe, the uninstaller, the installer.
    [[ -z ${KICKORA_SIGNATURES:-} ]] || cp "$signatures"/*.p7s dist/
}

# The folder that brings its own Qt, packed as the other downloads are:
# members in the order of their names, dated by the commit, owned by root,
# read-only but for their owner, whatever the umask.
release_portable() {
    local tree=build/release/portable folder
    rm -rf "$tree"
    configure_amd64 "$tree" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKICKORA_PORTABLE=ON
    cmake --build "$tree" -j "$jobs"
    folder=kickora-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/CMakeCache.txt")-linux-x86_64
    cmake --install "$tree" --strip --prefix "$PWD/$tree/staging/$folder" >/dev/null
    tar --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner --mode=u+rwX,go=rX \
        --format=gnu -C "$tree/staging" -cf - "$folder" | xz -9 --threads=1 >"dist/$folder.tar.xz"
    echo "dist/$folder.tar.xz: $(du -h "dist/$folder.tar.xz" | cut -f1), unpacked $(du -sh "$tree/staging" | cut -f1)"
}

for platform in "${platforms[@]}"; do
    case $platform in
    amd64) step "amd64 Debian package" release amd64 configure_amd64 ;;
    portable) step "Linux download with its own Qt" release_portable ;;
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

sign_sums() {
    if [[ -n $openpgp_key ]]; then
        gpg --batch --yes --local-user "$openpgp_key" --armor --detach-sign --output dist/SHA256SUMS.asc dist/SHA256SUMS
    elif [[ -n $attach && -f $attach/SHA256SUMS.asc ]]; then
        cp "$attach/SHA256SUMS.asc" dist/
    fi
}
step "OpenPGP signature of the checksums" sign_sums

openpgp="" windows=""
[[ ! -f dist/SHA256SUMS.asc ]] || openpgp="OpenPGP (SHA256SUMS.asc)"
[[ -z ${KICKORA_SIGNATURES:-} || " ${platforms[*]} " != *" windows "* ]] ||
    windows="Authenticode (kickora.exe, the uninstaller and the installer)"
if [[ -n $openpgp && -n $windows ]]; then
    echo "The release is signed: $openpgp and $windows."
elif [[ -n $openpgp$windows ]]; then
    echo "The release is signed: $openpgp$windows."
else
    echo "The release is not signed."
fi
