// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// One compute request in the core (check, scoring, both share texts) with
// each extended-precision type this build has.

#include <benchmark/benchmark.h>

#include "core/extended.h"
#include "core/scoring.h"
#include "tests/worked_example.h"

namespace {

using namespace kickora;
using samples::WorkedExample;

template <class X>
void ComputeRequest(benchmark::State& state)
{
    const TMatchEntry entry = WorkedExample();
    for (auto _ : state) {
        const TCheckResult checked = CheckEntry(entry);
        TPredictionResult result = scoring::Compute<X>(std::get<TAcceptedEntry>(checked), ",");
        benchmark::DoNotOptimize(result);
    }
}

#if defined(KICKORA_HAVE_X87_LONG_DOUBLE)
BENCHMARK(ComputeRequest<THardwareExtended>)->Name("ComputeRequest/hardware long double");
#endif
#if defined(KICKORA_HAVE_MPFR)
BENCHMARK(ComputeRequest<TPortableExtended>)->Name("ComputeRequest/portable MPFR");
#endif

}  // namespace

BENCHMARK_MAIN();
