#pragma once

#include "shell/profile/PendingRewards.h"

#include <array>
#include <string>

namespace Pellmark {

enum class LuckySpinItemType : std::uint8_t { None, Troop, Gold };

constexpr auto EnumNames(LuckySpinItemType)
{
    return std::array{"None", "Troop", "Gold"};
}

/// One slot of the wheel.
struct LuckySpinItemData {
    LuckySpinItemType Type = LuckySpinItemType::None;
    /// For gold, how many times the wave's gold; for troops, the tier from 1 to 3.
    int value = 0;
    int count = 0;
    /// The picture of a gold slot.
    std::string icon;
    int rate = 0;

    static LuckySpinItemData FromJson(const Json& json);
};

/// A slot as it stands for this player now.
struct LuckySpinItemInfo {
    LuckySpinItemType itemType = LuckySpinItemType::None;
    /// The amount of gold, or the kind of soldier as a number.
    std::uint64_t value = 0;
    /// The multiplier of the gold, or the number of soldiers.
    int count = 0;
    std::string icon;

    SoldierType Kind() const { return static_cast<SoldierType>(value); }
    Reward ToReward() const;
};

/// The wheel's slots, clockwise from the top, and its cooldowns.
struct LuckySpinData {
    /// The seconds after the first, second... free spin of a day.
    std::vector<int> nextFreeSpinTimeList;
    std::vector<LuckySpinItemData> itemDataList;

    /// The slot `firstSpinResult` must hold a prize.
    static LuckySpinData Read(const Json& json, int firstSpinResult);

    /// 0 once the list is used up.
    int GetNextFreeSpinCoolDown(int spinCount) const;
};

} // namespace Pellmark
