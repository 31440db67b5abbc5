#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what the program needs and the machine lacks, builds Kickora alone
# (no tests) in build/run and starts it. scripts/test.sh builds and runs the
# tests, in trees of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --program
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/run --target kickora -j "$(nproc)"
exec build/run/kickora "$@"
