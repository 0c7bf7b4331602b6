// The game's benchmarks. Run build/release/pellmark-bench; docs/benchmarks.md keeps the figures.
#include "bench/Allocations.h"
#include "bench/BareCrowd.h"
#include "bench/BattleField.h"
#include "engine/render/FrameStats.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

namespace Pellmark::Bench {

namespace {

using Vantor::Engine::FrameStats;
using Vantor::Engine::World;

/// One undrawn step of the real game with that many units walking and fighting.
void BattleStep(benchmark::State& state)
{
    BattleField field(static_cast<int>(state.range(0)));
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCount();
        field.Game().Step();
        allocations += AllocationCount() - before;
    }
    state.counters["alive"] = field.Alive();
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BattleStep)->Arg(250)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

/// Detour's crowd alone, for comparison with the step above.
void BareCrowdStep(benchmark::State& state)
{
    constexpr int StepsBeforeReset = 600;
    BareCrowd crowd(static_cast<int>(state.range(0)));
    int steps = 0;
    for (auto _ : state) {
        if (++steps == StepsBeforeReset) {
            state.PauseTiming();
            crowd.Reset();
            steps = 0;
            state.ResumeTiming();
        }
        crowd.Step();
    }
}
BENCHMARK(BareCrowdStep)->Name("BareCrowd")->Arg(1000)->Unit(benchmark::kMillisecond);

/// A whole frame of a battle at 540x960, read back so that the renderer has really finished it.
void DrawBattle(benchmark::State& state)
{
    BattleField field(static_cast<int>(state.range(0)));
    App& app = field.Game().GetApp();
    for (auto _ : state) {
        app.Draw();
        benchmark::DoNotOptimize(app.GetWindow().Capture());
    }
    const FrameStats& stats = World::Use<FrameStats>();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}
BENCHMARK(DrawBattle)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Pellmark::Bench

BENCHMARK_MAIN();
