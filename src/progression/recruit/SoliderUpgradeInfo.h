#pragma once

#include "shell/data/SoldierType.h"

#include <string>

namespace Pellmark {

/// Some soldiers of one kind, as an offer or a chest holds them.
struct SellSoliderData {
    SoldierType soliderType = SoldierType::None;
    /// The number of soldiers.
    int level = 0;
};

/// The picture and the text keys that present a kind, or the castle for None.
struct SoliderUpgradeInfo {
    /// As the kind looks in the player's army now.
    static SoliderUpgradeInfo Of(SoldierType type);
    static SoliderUpgradeInfo Of(SoldierType type, int level);

    SoldierType SoliderType = SoldierType::None;
    int SlotInfoIndex = 0;
    std::string Name;
    std::string Description;
    std::string Sprite;
};

} // namespace Pellmark
