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
    // What a video adds is owed before it is paid, or a crash would fall back on the plain amount.
    if (paid != gold)
        reward.Owe({.gold = static_cast<std::uint64_t>(paid)});
    reward.Settle();
    Profile().AddGoldNoEvent(paid);
    Ui().PlayGoldEffect(start);
}

} // namespace Pellmark
