#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows suite's check of the host's desktop menus: folders that do not
# exist hold nothing, and an entry added in any of the four folders fails the
# check with its path. Run with the project's root as argument.
set -euo pipefail
source "$1/scripts/host-menus.sh"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home
unset XDG_DATA_HOME XDG_CONFIG_HOME

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A new home: none of the folders exists.
record_host_menus
[[ -z $host_menus_before ]] || fail "a new home lists '$host_menus_before'"
check_host_menus >/dev/null || fail "nothing added, yet the check failed"

for entry in .local/share/applications/wine/Programs/Kickora.desktop \
    .local/share/desktop-directories/wine-Programs.directory \
    .config/menus/applications-merged/wine-Programs-Kickora.menu \
    .local/share/mime/packages/x-wine-extension-kickora.xml; do
    record_host_menus
    mkdir -p "$(dirname "$home/$entry")"
    touch "$home/$entry"
    if report=$(check_host_menus 2>&1); then
        fail "$entry was added, yet the check passed"
    fi
    grep -qxF "$home/$entry" <<<"$report" || fail "the report of $entry does not name it: $report"
done

# What was there before the tests is no finding.
record_host_menus
check_host_menus >/dev/null || fail "entries made before the record failed the check"
echo "host menus check: missing folders are empty, each added entry fails with its path"
