/*
 * Keeps the time and counters of each finished benchmark by name while the console reporter prints
 * them, then compares them with fixed limits. ReportRuns fills the map as the library hands over
 * runs, so Judge has to come after the benchmarks. Judge finds its figures by the names and
 * counter keys under which the benchmarks are registered, so a rename there must be made here too.
 */
#include "bench/Targets.h"

#include <fmt/format.h>

#include <utility>

namespace Pellmark::Bench {

namespace {

constexpr double MostCrowdShare = 1.5;
constexpr double MostGrowthFrom250To2000 = 12;
constexpr double MostDrawCalls = 150;
constexpr double AimedFrameMilliseconds = 40;

} // namespace

void TargetReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Failed runs and aggregates such as means leave no figure. When a benchmark is repeated
        // under one name, its last repetition stands.
        if (run.error_occurred || run.run_type != Run::RT_Iteration)
            continue;
        Figure& figure = figures[run.benchmark_name()];
        // The multiplier is the number of time units in a second, so 25000 microseconds become
        // 25000 / 1e6 * 1e3 = 25 ms.
        figure.milliseconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
        for (const auto& [name, counter] : run.counters)
            figure.counters[name] = counter.value;
    }
}

const TargetReporter::Figure* TargetReporter::Find(const std::string& name) const
{
    const auto found = figures.find(name);
    return found == figures.end() ? nullptr : &found->second;
}

bool TargetReporter::Judge() const
{
    bool allMet = true;
    // Prints every verdict and remembers a miss, so one missed target does not hide those after
    // it.
    auto check = [&](bool isMet, const std::string& what) {
        fmt::print("{} {}\n", isMet ? "met: " : "MISSED:", what);
        allMet = allMet && isMet;
    };

    const Figure* step250 = Find("BattleStep/250");
    const Figure* step1000 = Find("BattleStep/1000");
    const Figure* step2000 = Find("BattleStep/2000");
    const Figure* march1000 = Find("BattleMarch/1000");
    const Figure* crowd = Find("BareCrowd/1000");
    for (const auto& [name, step] :
         {std::pair{"BattleStep/1000", step1000}, std::pair{"BattleMarch/1000", march1000}}) {
        if (!step || !crowd)
            continue;
        // A ratio to a crowd timed in the same run: 14 ms against 10 ms is 1.4 and passes, 16 ms
        // is 1.6 and misses.
        const double share = step->milliseconds / crowd->milliseconds;
        check(share <= MostCrowdShare,
              fmt::format("{} costs {:.2f} times BareCrowd/1000 (at most {})", name, share, MostCrowdShare));
    }
    if (step250 && step2000) {
        // Eight times the units would cost 8 times as much if the cost grew in step with them, and
        // 64 times if it grew with their square.
        const double growth = step2000->milliseconds / step250->milliseconds;
        check(growth <= MostGrowthFrom250To2000,
              fmt::format("BattleStep/2000 costs {:.1f} times BattleStep/250 (at most {})", growth,
                          MostGrowthFrom250To2000));
    }
    for (const auto& [name, figure] : figures) {
        if (name.starts_with("BattleStep/") || name.starts_with("BattleMarch/")) {
            // at throws when the counter is absent, so each benchmark with these prefixes has to
            // report it.
            const double allocations = figure.counters.at("allocs");
            check(allocations == 0, fmt::format("{} allocates {:.3g} times a step (none)", name, allocations));
        }
        if (name.starts_with("BattleMarch/")) {
            // Otherwise some of it was a fight, and the march measures less walking than it says.
            const double sighted = figure.counters.at("sighted");
            check(sighted == 0, fmt::format("{} has {} units that saw an enemy on the march (none)", name, sighted));
        }
        if (name.starts_with("DrawBattle/")) {
            const double drawCalls = figure.counters.at("drawCalls");
            check(drawCalls <= MostDrawCalls,
                  fmt::format("{} makes {} draw calls (at most {})", name, drawCalls, MostDrawCalls));
        }
    }
    // Printed without check, so a slow frame leaves the result as it is.
    if (const Figure* draw100 = Find("DrawBattle/100")) {
        fmt::print("{} DrawBattle/100 takes {:.1f} ms (aim: {} ms)\n",
                   draw100->milliseconds <= AimedFrameMilliseconds ? "met: " : "aim: ", draw100->milliseconds,
                   AimedFrameMilliseconds);
    }
    return allMet;
}

} // namespace Pellmark::Bench
