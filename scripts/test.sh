#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite three
# times: with each of the two implementations of the scoring's extended
# arithmetic, and built by Clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, where it also fuzzes the prediction core for a
# minute per fuzz target. Then clang-tidy checks the project's sources and
# clang-format their layout.
# Warnings are errors throughout.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

jobs=$(nproc)
run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DKICKORA_WERROR=ON "$@"
    cmake --build "$dir" -j "$jobs"
    (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
}

echo "== Hardware extended arithmetic (long double) =="
run_suite build/default
echo "== Portable extended arithmetic (GNU MPFR) =="
run_suite build/portable -DKICKORA_PORTABLE_EXTENDED=ON

if ! command -v clang++-14 >/dev/null; then
    echo "== Clang 14 is missing: no sanitizer run, no fuzzing, no clang-tidy =="
    exit 0
fi

echo "== AddressSanitizer, UndefinedBehaviorSanitizer and fuzzing (Clang) =="
# Every report ends the process with an error. No suppressions: none of the
# libraries the tests load (Qt, MPFR, GoogleTest) has needed one.
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
CC=clang-14 CXX=clang++-14 run_suite build/sanitize -DKICKORA_FUZZ=ON
unset ASAN_OPTIONS UBSAN_OPTIONS

echo "== clang-tidy =="
# The project's own sources only, not the code that moc and uic generate into
# the build directory.
run-clang-tidy-14 -p build/sanitize -j "$jobs" -quiet \
    "^$PWD/(core|fuzz|ui|tests|resources|bench)/.*\\.cpp\$|^$PWD/[^/]+\\.cpp\$"

echo "== clang-format =="
# The sources keep the layout of .clang-format.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
