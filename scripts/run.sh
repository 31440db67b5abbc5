#!/usr/bin/env bash
# Installs what is missing, builds Kickora and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/default -G Ninja
cmake --build build/default -j "$(nproc)"
exec build/default/kickora "$@"
