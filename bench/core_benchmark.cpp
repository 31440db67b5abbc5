// One compute request in the core (check, scoring, both share texts) with
// each extended-precision type this build has.

#include <benchmark/benchmark.h>

#include "core/extended.h"
#include "core/scoring.h"

namespace {

using namespace kickora;

TMatchEntry WorkedExample()
{
    return {
        {"Команда 1", 4, VenueHome, {ResultWon, ResultWon, ResultDrawn, ResultLost, ResultWon}, "3", "16", "2", "5"},
        {"Команда 2", 3, VenueAway, {ResultDrawn, ResultLost, ResultWon, ResultWon, ResultDrawn}, "8", "16", "0", "2"}};
}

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
