# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the cross-build test scripts. `split_arguments ARGUMENTS...`
# sorts what the script was given: -DNAME=VALUE settings for CMake into the
# array cmake_settings, everything else (for ctest) into ctest_arguments.
split_arguments() {
    cmake_settings=()
    ctest_arguments=()
    local argument
    for argument in "$@"; do
        if [[ $argument == -D* ]]; then
            cmake_settings+=("$argument")
        else
            ctest_arguments+=("$argument")
        fi
    done
}
