#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Renders kickora.svg into the icon images the build uses: 32-bit RGBA PNGs
# in every size the program and the desktop ask for, and a multi-size .ico
# for Windows. The results are committed, so building needs none of these
# tools (rsvg-convert from librsvg2-bin, icotool from icoutils).
set -euo pipefail
cd "$(dirname "$0")"

sizes=(128 96 72 64 48 32)
pngs=()
for size in "${sizes[@]}"; do
    png=kickora-$size.png
    rsvg-convert --width "$size" --height "$size" --format png kickora.svg --output "$png"
    pngs+=("$png")
done
icotool --create --output kickora.ico "${pngs[@]}"
