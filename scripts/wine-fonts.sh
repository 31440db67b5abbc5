#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Prints the folder of Wine's own fonts, which most installations of Wine have
# through Debian's fonts-wine (libwine recommends it): among them a bitmap
# "MS Sans Serif". The Windows tests install them into a second Wine prefix
# only, so the package is unpacked into the cache rather than installed on the
# machine, where every Wine prefix would take its fonts. It is the version of
# the machine's Wine. The cache is ${KICKORA_CACHE:-~/.cache/kickora}; what is
# in it is reused. Everything but the folder's name goes to stderr.
set -euo pipefail

version=$(dpkg-query -W -f='${Version}' wine64)
cache=${KICKORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kickora}
unpacked=$cache/fonts-wine-$version
fonts=$unpacked/usr/share/wine/fonts

if [[ ! -f $fonts/sserife.fon ]]; then
    echo "Unpacking fonts-wine $version into $cache" >&2
    mkdir -p "$cache"
    work=$(mktemp -d "$cache/fonts-wine.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    download() { (cd "$work" && apt-get download -qq "fonts-wine=$version") >&2; }
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    # The package lists may not know the package yet.
    download || { $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq >&2 && download; }
    dpkg-deb -x "$work"/fonts-wine_*.deb "$work/unpacked"
    # A run at the same time may have unpacked it first.
    mv -T "$work/unpacked" "$unpacked" 2>/dev/null || [[ -f $fonts/sserife.fon ]]
fi
echo "$fonts"
