#include "shell/ui/CollectGold.h"

#include "framework/utils/Saturating.h"
#include "shell/profile/PendingRewards.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

void CollectGold(PendingReward& reward, Widget& start, int multiplier)
{
    const auto gold = SaturatingCast<std::int64_t>(reward.Owed().gold);
    if (gold == 0)
        return;
    const std::int64_t paid = SaturatingMultiply(gold, multiplier);
    // The counter takes the gold when the coins reach it, so the reward is handed over here rather than granted.
    reward.SettleInstead({.gold = static_cast<std::uint64_t>(paid)});
    Profile().AddGoldNoEvent(paid);
    Ui().PlayGoldEffect(start);
}

} // namespace Pellmark
