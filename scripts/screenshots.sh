#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the README's screenshots in docs/ again from the program, offscreen,
# so that a change of its figures or its look is one command away: the main
# window after the worked example (at 100 % and 150 %, and on a dark
# palette), a team name too long for its place, and the help and about
# dialogs. They show the decimal separator of a Russian user, a comma.
# Builds build/default first (scripts/test.sh quick builds the same tree).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh

step "Packages" scripts/deps.sh
build() {
    cmake -S . -B build/default -G Ninja
    cmake --build build/default --target make_screenshot
}
step "Build" build

shoot() {
    local shot=$1 file=$2
    shift 2
    env QT_QPA_PLATFORM=offscreen LC_ALL=ru_RU.UTF-8 LANGUAGE= "$@" \
        build/default/scripts/screenshots/make_screenshot "$shot" "docs/$file"
    echo "docs/$file"
}
make_all() {
    shoot main-window main-window.png
    shoot main-window main-window-150.png QT_SCALE_FACTOR=1.5
    shoot dark main-window-dark.png
    shoot long-team-name long-team-name.png
    shoot help-dialog help-dialog.png
    shoot about-dialog about-dialog.png
}
step "Screenshots" make_all
