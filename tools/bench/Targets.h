#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace Pellmark::Bench {

/// Shows the runs as the console does, and then holds them to the game's targets: those whose benchmarks ran are
/// checked, and the rest are passed over.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    /// Prints each target with its figure; false when one is missed. An aim that is missed is only printed.
    bool Judge() const;

private:
    struct Figure {
        double milliseconds = 0;
        std::map<std::string, double> counters;
    };

    const Figure* Find(const std::string& name) const;

    std::map<std::string, Figure> figures;
};

} // namespace Pellmark::Bench
