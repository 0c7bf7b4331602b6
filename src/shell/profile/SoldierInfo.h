#pragma once

#include "shell/data/SoldierType.h"

namespace Vantor::Engine {
class Json;
}

namespace Pellmark {

/// What an army has of one kind.
struct SoldierInfo {
    /// Bounds far beyond play, which keep sums and growth formulas finite whatever a save says.
    static constexpr int MaxLevel = 99;
    static constexpr int MaxCount = 1'000'000;

    SoldierType Type = SoldierType::None;
    bool IsUnlocked = false;
    int Level = 1;
    int Count = 0;

    static SoldierInfo FromJson(const Json& json);
    Json ToJson() const;

    bool operator==(const SoldierInfo&) const = default;
};

/// The player's army: one entry per kind, None included.
using SoldierRoster = EnumArray<SoldierType, SoldierInfo>;

/// The stored roster. Each entry that is missing or wrong is that of a new player.
SoldierRoster LoadRoster();
void SaveRoster(const SoldierRoster& roster);

} // namespace Pellmark
