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
    reward.Settle();
    Profile().AddGoldNoEvent(SaturatingMultiply(gold, multiplier));
    Ui().PlayGoldEffect(start);
}

} // namespace Pellmark
