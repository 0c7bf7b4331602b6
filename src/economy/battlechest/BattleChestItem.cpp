/*
 * Fills one row of the reward track. The constructor mounts the two reward cells and settles
 * whether the row shows a level bar or a win target; SetInfo then redraws the row from the
 * season's state and passes the call on to both cells.
 */
#include "economy/battlechest/BattleChestItem.h"

#include "economy/battlechest/BattleChestProfile.h"

namespace Pellmark {

BattleChestItem::BattleChestItem(Entity& entity, int index)
    : View(entity), index(index), cells{&Mount<BattleChestRewardInfo>("battleChestRewardNormalInfo",
                                                                      ChestCell{index, ChestLane::Normal}),
                                        &Mount<BattleChestRewardInfo>("battleChestRewardPremiumInfo",
                                                                      ChestCell{index, ChestLane::Premium})}
{
    // Indexes count from 0 but names and labels from 1, so the row with index 0 gets the suffix 1.
    entity.SetName(fmt::format("{}{}", entity.Name(), index + 1));
    levelTxt.SetNumber(index + 1);
    levelBar.SetActive(BattleChestProfile::IsKillTrack());
    winTargetBar.SetActive(!BattleChestProfile::IsKillTrack());
}

void BattleChestItem::SetInfo()
{
    const bool isReached = Chest().IsReached(index);
    reachedRoad.SetActive(isReached);
    levelBadge.SetGreyed(!isReached);
    if (winTargetBar.IsActive())
        ShowWins(isReached);
    for (BattleChestRewardInfo* cell : cells)
        cell->SetInfo();
}

void BattleChestItem::ShowWins(bool isReached)
{
    const int target = Chest().WinTarget(index);
    txtWinTarget.SetNumber(target);
    txtWin.SetText(fmt::format("{0}/{1}", Chest().Season().WinBattle, target));
    // The text's parent is hidden with it, so a reached row shows finishImg instead of a count
    // such as 3/5.
    txtWin.Parent()->SetActive(!isReached);
    finishImg.SetActive(isReached);
}

} // namespace Pellmark
