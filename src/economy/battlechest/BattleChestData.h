#pragma once

#include "economy/battlechest/BattleChestRewardType.h"
#include "engine/assets/Json.h"
#include "shell/data/SoldierType.h"

#include <vector>

namespace Pellmark {

/// One reward of the win track.
struct ChestInfo {
    BattleChestRewardType chestType = BattleChestRewardType::Gold;
    int Gold = 0;
    SoldierType SoliderType = SoldierType::None;
    /// The number of troops.
    int SoliderLevel = 0;

    static ChestInfo FromJson(const Json& json);
};

/// One reward of the kill track, which alone pays gems.
struct ChestInfo2 : ChestInfo {
    int Gem = 0;

    static ChestInfo2 FromJson(const Json& json);
};

/// One tier of the win track.
struct BattleChestInfo {
    int WinBattle = 0;
    ChestInfo ChestNormalInfo;
    ChestInfo ChestPremiumInfo;

    static BattleChestInfo FromJson(const Json& json);
};

/// One level of the kill track.
struct BattleChestInfo2 {
    /// The kills it takes, in waves' worth of enemies.
    float Rate = 0;
    ChestInfo2 ChestNormalInfo;
    ChestInfo2 ChestPremiumInfo;

    static BattleChestInfo2 FromJson(const Json& json);
};

/// A season of the win track (data/battle_chest/wins_*.json).
struct BattleChestData {
    static constexpr int TierCount = 5;

    std::vector<BattleChestInfo> battleChestInfoList;

    static BattleChestData FromJson(const Json& json);
};

/// A season of the kill track (data/battle_chest/kills_*.json).
struct BattleChestData2 {
    static constexpr int TierCount = 15;

    std::vector<BattleChestInfo2> battleChestInfoList;

    static BattleChestData2 FromJson(const Json& json);
};

} // namespace Pellmark
