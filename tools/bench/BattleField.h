#pragma once

#include "drive/Driver.h"

#include <filesystem>
#include <optional>

namespace Pellmark::Bench {

/// The real game in a battle that nobody wins: two armies of mixed kinds that walk up to each other and fight on,
/// between castles that cannot fall, with no enemy arriving by itself.
class BattleField {
public:
    /// `units` in all, half on each side.
    explicit BattleField(int units);
    ~BattleField();

    Driver& Game() { return *driver; }
    int Alive() const;

private:
    std::filesystem::path saveFolder;
    std::optional<Driver> driver;
};

} // namespace Pellmark::Bench
