#pragma once

#include "engine/assets/Json.h"
#include "shell/data/SoldierType.h"

#include <vector>

namespace Pellmark {

/// A kind that gems can buy, and its weight in the draw.
struct GemTroopInfo {
    SoldierType soliderType = SoldierType::None;
    int rate = 0;
};

/// The table of one gem-troop card.
struct GemTroopData {
    std::vector<GemTroopInfo> gemTroopList;

    static GemTroopData FromJson(const Json& json);

    /// Draws from as many rows as the player has kinds, whichever kinds those rows name.
    SoldierType RandomTroop(std::size_t unlockedKinds) const;
};

/// The tables of the shop's two gem-troop cards (data/gem_troops.json).
struct GemTroopShop {
    GemTroopData gemTroopNormal;
    GemTroopData gemTroopEpic;

    static GemTroopShop FromJson(const Json& json);
};

} // namespace Pellmark
