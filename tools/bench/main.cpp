// The game's benchmarks. Run build/release/pellmark-bench; docs/benchmarks.md keeps the figures.
#include "bench/Allocations.h"
#include "bench/BareCrowd.h"
#include "bench/BattleField.h"
#include "bench/Targets.h"
#include "engine/render/FrameStats.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace Pellmark::Bench {

namespace {

using Vantor::Engine::FrameStats;
using Vantor::Engine::World;

/// The library calls each benchmark several times while it finds how many iterations to run, and settling a field
/// takes a while: the last field made is kept for the next call of the same size and formation. Only one game runs at
/// a time.
std::optional<BattleField> field;

BattleField& FieldOf(int units, Formation formation)
{
    if (!field || field->Units() != units || field->GetFormation() != formation) {
        field.reset();
        field.emplace(units, formation);
    }
    return *field;
}

/// The heap allocations of the steps timed, and the steps in which an object was made (a pool that grew): those are
/// timed, but their allocations are not counted.
struct StepAllocations {
    std::uint64_t allocations = 0;
    int grew = 0;

    void Step(BattleField& field)
    {
        const std::uint64_t before = AllocationCount();
        const std::uint64_t made = World::Current().EntitiesMade();
        field.Game().Step();
        if (World::Current().EntitiesMade() == made)
            allocations += AllocationCount() - before;
        else
            ++grew;
    }

    void Report(benchmark::State& state) const
    {
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
        state.counters["grew"] = grew;
    }
};

/// One undrawn step of the real game with that many units walking and fighting.
void BattleStep(benchmark::State& state)
{
    BattleField& field = FieldOf(static_cast<int>(state.range(0)), Formation::Clash);
    StepAllocations steps;
    for (auto _ : state)
        steps.Step(field);
    state.counters["alive"] = field.Alive();
    state.counters["walking"] = field.Walking();
    state.counters["fighting"] = field.Fighting();
    steps.Report(state);
}
BENCHMARK(BattleStep)->Arg(250)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

/// The same step with every unit on its way to the enemy. Whenever a unit could catch sight of an enemy in the next
/// step, both armies are put back in their ranks, untimed. The counters are taken at the end of each march, when the
/// fronts are nearest: the fewest units walking, and the most that had seen an enemy.
void BattleMarch(benchmark::State& state)
{
    BattleField& field = FieldOf(static_cast<int>(state.range(0)), Formation::March);
    StepAllocations steps;
    int marches = 0;
    int fewestWalking = field.Alive();
    int mostSighted = 0;
    const auto look = [&] {
        fewestWalking = std::min(fewestWalking, field.Walking());
        mostSighted = std::max(mostSighted, field.Sighted());
    };
    for (auto _ : state) {
        state.PauseTiming();
        if (field.FrontsMeet()) {
            look();
            field.Remuster();
            ++marches;
        }
        state.ResumeTiming();
        steps.Step(field);
    }
    look();
    state.counters["alive"] = field.Alive();
    state.counters["walking"] = fewestWalking;
    state.counters["sighted"] = mostSighted;
    state.counters["marches"] = marches;
    steps.Report(state);
}
BENCHMARK(BattleMarch)->Arg(1000)->Unit(benchmark::kMillisecond);

/// Detour's crowd alone, for comparison with the step above.
void BareCrowdStep(benchmark::State& state)
{
    // Twenty seconds of walking; the blocks start 4 m apart, so they meet at once.
    constexpr int StepsBeforeReset = 1200;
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
    BattleField& field = FieldOf(static_cast<int>(state.range(0)), Formation::Clash);
    App& app = field.Game().GetApp();
    // The first frame compiles the shaders.
    app.Draw();
    benchmark::DoNotOptimize(app.GetWindow().Capture());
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

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Pellmark::Bench::TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Pellmark::Bench::field.reset();
    benchmark::Shutdown();
    return reporter.Judge() ? 0 : 1;
}
