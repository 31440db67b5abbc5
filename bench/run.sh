#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kickora project
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the project with optimisation and runs the benchmarks: one compute
# request in the core, then start-up against a bare Qt window (and the text
# floor: a bare window with a menu and one label), offscreen and, when Xvfb is
# there, on an X server; with valgrind, the instructions each start-up
# executes offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh libbenchmark-dev xvfb xauth

build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKICKORA_BENCHMARKS=ON
cmake --build "$build" -j "$(nproc)"

echo "== One compute request =="
"$build/bench/core_benchmark" --benchmark_min_time=0.5

runs=${RUNS:-25}
# Qt complains on every start when this is unset.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
probes=("$build/bench/kickora_probe" "$build/bench/bare_window_probe" "$runs" "$build/bench/text_floor_probe")
echo "== Start-up, offscreen =="
QT_QPA_PLATFORM=offscreen "$build/bench/startup_bench" "${probes[@]}"
if command -v valgrind >/dev/null; then
    # Instructions are steadier than times on a busy machine. Each probe ends
    # at its first paint, so these are the instructions up to it.
    instructions() { QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null | sed -n 's/.*Collected : //p'; }
    read -r _ width height _ < <(QT_QPA_PLATFORM=offscreen "$build/bench/kickora_probe")
    echo "== Start-up, offscreen: instructions to first paint (callgrind) =="
    echo "Kickora      $(instructions "$build/bench/kickora_probe")"
    echo "text floor   $(instructions "$build/bench/text_floor_probe" "$width" "$height")"
    echo "bare window  $(instructions "$build/bench/bare_window_probe" "$width" "$height")"
fi
if command -v xvfb-run >/dev/null; then
    echo "== Start-up, Xvfb =="
    xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$build/bench/startup_bench" "${probes[@]}"
fi
