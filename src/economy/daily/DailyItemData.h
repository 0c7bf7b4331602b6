#pragma once

#include "shell/profile/PendingRewards.h"

#include <string>

namespace Pellmark {

enum class DailyRewardType : std::uint8_t { Gold = 1, Solider = 2 };

/// What one tile of the daily reward gives.
struct DailyItemData {
    DailyRewardType DailyItemType = DailyRewardType::Gold;
    int Gold = 0;
    /// The heap that a gold tile shows.
    std::string icon;
    SoldierType SoliderType = SoldierType::None;
    /// The number of soldiers.
    int Star = 0;

    static DailyItemData FromJson(const Json& json);
    /// One for each day, in order.
    static std::vector<DailyItemData> LoadAll();

    bool IsGold() const { return DailyItemType == DailyRewardType::Gold; }
    Reward ToReward() const;
};

} // namespace Pellmark
