#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite, once
# with each of the two implementations of the scoring's extended arithmetic.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

jobs=$(nproc)
run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$jobs"
    (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
}

echo "== Hardware extended arithmetic (long double) =="
run_suite build/default
echo "== Portable extended arithmetic (GNU MPFR) =="
run_suite build/portable -DKICKORA_PORTABLE_EXTENDED=ON
