// The setup calculation over every whole factory-fresh Gm, in both modes.
#include <benchmark/benchmark.h>

#include "calc/tube_setup.hpp"

namespace {

// Times one full sweep of the accepted Gm range per iteration; the two captures below fix the
// precision and headroom arguments.
void SetupOverEveryWholeGm(benchmark::State& state, calc::EvalPrecision precision, bool headroom) {
    for (auto _ : state) {
        for (int gm = 375; gm <= 48000; ++gm) {
            auto result = calc::ComputeSetup(static_cast<float>(gm), precision, headroom);
            benchmark::DoNotOptimize(result);
        }
    }
    // Both ends count, so one iteration adds 47626 items and the reported rate is per setup
    // calculation, not per sweep.
    state.SetItemsProcessed(state.iterations() * (48000 - 375 + 1));
}

BENCHMARK_CAPTURE(SetupOverEveryWholeGm, SingleEval, calc::EvalPrecision::SingleEval, false);
BENCHMARK_CAPTURE(SetupOverEveryWholeGm, DoubleEvalHeadroom, calc::EvalPrecision::DoubleEval, true);

}  // namespace
