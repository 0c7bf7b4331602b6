#pragma once

#include "drive/Driver.h"

#include <filesystem>
#include <optional>

namespace Pellmark::Bench {

/// The real game in a battle that nobody wins: two armies of mixed kinds that walk up to each other and fight on,
/// between castles that cannot fall, with no enemy arriving by itself. It is handed over once the front ranks have
/// met and the pools hold as many projectiles and effects as the fight ever has in flight at once.
class BattleField {
public:
    /// `units` in all, half on each side.
    explicit BattleField(int units);
    ~BattleField();

    Driver& Game() { return *driver; }
    int Units() const { return units; }
    int Alive() const;
    /// Of the units alive, how many are on their way somewhere, and how many strike an enemy within reach.
    int Walking() const;
    int Fighting() const;

private:
    int units;
    std::filesystem::path saveFolder;
    std::optional<Driver> driver;
};

} // namespace Pellmark::Bench
