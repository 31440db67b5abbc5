#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, then checks that every file says its copyright
# and licence (reuse lint), the sources' layout and the shell scripts' syntax
# (seconds), and builds and runs the whole test suite three
# times: with each of the two implementations of the scoring's extended
# arithmetic, and built by Clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, where it also fuzzes the prediction core for a
# minute per fuzz target. Last, clang-tidy checks the project's sources.
# Clang, clang-tidy and clang-format are the Debian release's own
# (scripts/debian-release.sh): 14 on Debian 12, 19 on Debian 13.
# Warnings are errors throughout. Every stage runs: a tool that is missing
# fails the run.
#
#   scripts/test.sh quick   only the first of these suites, in build/default:
#                           the loop while changing the code: 28 s on a
#                           built tree with two cores
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
source scripts/debian-release.sh

step "Packages" scripts/deps.sh
echo "Clang $clang_version, Debian $debian_release's own"
require "clang-format-$clang_version" "the layout check"
require "clang++-$clang_version" "the sanitizer build and fuzzing"
require "run-clang-tidy-$clang_version" "clang-tidy"
require reuse "the check of the files' licences"
require lintian "the check of the Debian package"

jobs=$(nproc)

check_layout() {
    git ls-files -z '*.cpp' '*.h' | xargs -0 "clang-format-$clang_version" --dry-run --Werror || return 1
    # A project header is included by its path from the project root
    # ("core/prediction.h"); only the files at the root and the generated
    # ones are named alone.
    local nested
    nested=$(git ls-files | grep / | sed 's|.*/||' | sort -u)
    # git grep exits with 1 when nothing matches, which is no failure.
    local includes status=0
    includes=$(git grep -nE '^#include "[^/"]+"' -- '*.cpp' '*.h') || status=$?
    if ((status > 1)); then
        echo "Reading the includes failed: git grep exited with status $status" >&2
        return "$status"
    fi
    local misnamed
    misnamed=$(awk -F'"' 'NR == FNR { nested[$0] = 1; next } ($2 in nested) && !(system("test -e " $2) == 0)' \
        <(echo "$nested") <(echo "$includes"))
    if [[ -n $misnamed ]]; then
        echo "Include these by their path from the project root:" >&2
        echo "$misnamed" >&2
        return 1
    fi
}
check_shell_syntax() {
    # Every *.sh and every file that starts as a shell script, each read by
    # the shell its first line names (sourced files by bash).
    local script
    for script in $( (git ls-files '*.sh' && git grep -l -I -E '^#!.*\b(ba)?sh\b' -- ':!*.cpp' ':!*.h') | sort -u); do
        if head -n 1 "$script" | grep -q '^#!.*\bsh\b'; then
            sh -n "$script"
        else
            bash -n "$script"
        fi
    done
}

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DKICKORA_WERROR=ON "$@"
    cmake --build "$dir" -j "$jobs"
    (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
}

run_sanitized_suite() {
    # Every report ends the process with an error. No suppressions: none of
    # the libraries the tests load (Qt, MPFR, GoogleTest) has needed one. The
    # benchmarks are built here too, so that clang-tidy sees their sources.
    ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 CC="clang-$clang_version" CXX="clang++-$clang_version" \
        run_suite build/sanitize -DKICKORA_FUZZ=ON -DKICKORA_BENCHMARKS=ON
}

run_clang_tidy() {
    # The project's own sources only, not the code that moc and uic generate
    # into the build directory.
    "run-clang-tidy-$clang_version" -p build/sanitize -j "$jobs" -quiet \
        "^$PWD/(core|fuzz|ui|tests|resources|bench|scripts)/.*\\.cpp\$|^$PWD/[^/]+\\.cpp\$"
}

if [[ ${1:-} == quick ]]; then
    step "Hardware extended arithmetic (long double)" run_suite build/default
    exit 0
fi

step "Copyright and licence of every file (reuse lint)" reuse lint
step "Layout (clang-format)" check_layout
step "Shell scripts' syntax" check_shell_syntax
step "Hardware extended arithmetic (long double)" run_suite build/default
step "Portable extended arithmetic (GNU MPFR)" run_suite build/portable -DKICKORA_PORTABLE_EXTENDED=ON
step "AddressSanitizer, UndefinedBehaviorSanitizer and fuzzing (Clang)" run_sanitized_suite
step "clang-tidy" run_clang_tidy
