# SPDX-FileCopyrightText: 2027 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the scripts whose packages or tools depend on the Debian
# release they run on. Sets debian_release to the release's number ("12",
# "13"; empty on any other system, Debian testing among them) and
# clang_version to the Clang that release ships as its own, the one its
# clang package brings: the sanitizer build, the fuzzers, clang-tidy and the
# layout check use it (empty where none is named here).
debian_release=$(. /etc/os-release && [[ ${ID:-} == debian ]] && echo "${VERSION_ID:-}") || debian_release=""
case $debian_release in
12) clang_version=14 ;;
13) clang_version=19 ;;
*) clang_version="" ;;
esac

# `require_clang_version` fails the run where no Clang is named for the
# system: the Clang stages never fall back to another version unseen.
require_clang_version() {
    if [[ -z $clang_version ]]; then
        echo "error: scripts/debian-release.sh names no Clang for $(. /etc/os-release && echo "$PRETTY_NAME")," \
            "only for Debian 12 and 13" >&2
        exit 1
    fi
}

# `require_debian_12 COMMAND` fails the run, naming COMMAND, on any other
# system than Debian 12.
require_debian_12() {
    if [[ $debian_release != 12 ]]; then
        echo "error: $1 runs on Debian 12 only (see README.md), not on $(. /etc/os-release && echo "$PRETTY_NAME")" >&2
        exit 1
    fi
}
