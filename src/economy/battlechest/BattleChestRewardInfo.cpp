/*
 * Draws one reward cell and turns a tap into a claim. SetInfo asks the controller for the reward
 * and its state and shows the bar and marks that fit. OnRewardClick leaves the decision to the
 * controller's Claim, and only a successful claim plays an effect and changes the cell.
 */
#include "economy/battlechest/BattleChestRewardInfo.h"

#include "economy/battlechest/BattleChestProfile.h"
#include "shell/core/GameManager.h"
#include "shell/data/SpriteCollection.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

/// The heaps grow along the track, from the second to the sixth picture.
int HeapSize(ChestCell cell)
{
    constexpr int Steps = 4;
    // The quotient runs from 0 to 3, giving pictures 2 to 5 on the normal lane and 3 to 6 on the
    // premium one. Multiplying first matters in integer arithmetic: tier 7 of 15 gives 28 / 15 =
    // 1, where 7 / 15 would give 0.
    return (cell.lane == ChestLane::Premium ? 3 : 2) + cell.tier * Steps / BattleChestProfile::TierCount();
}

} // namespace

BattleChestRewardInfo::BattleChestRewardInfo(Entity& entity, ChestCell cell) : View(entity), cell(cell)
{
    OnClick("OnRewardClick", this, &BattleChestRewardInfo::OnRewardClick);
}

void BattleChestRewardInfo::SetInfo()
{
    ShowReward(Chest().RewardAt(cell));
    ShowState(Chest().StateOf(cell));
}

void BattleChestRewardInfo::ShowReward(const ChestInfo2& reward)
{
    goldBar.SetActive(reward.chestType == BattleChestRewardType::Gold);
    gemBar.SetActive(reward.chestType == BattleChestRewardType::Gem);
    soliderBar.SetActive(reward.chestType == BattleChestRewardType::Solider);
    switch (reward.chestType) {
    case BattleChestRewardType::Gold:
        goldImg.SetSprite(fmt::format("rewards/gold_{}", HeapSize(cell)));
        goldTxt.SetText(fmt::format("+{0}", reward.Gold));
        break;
    case BattleChestRewardType::Gem:
        gemImg.SetSprite(fmt::format("rewards/gems_{}", HeapSize(cell)));
        gemTxt.SetText(fmt::format("+{0}", reward.Gem));
        break;
    case BattleChestRewardType::Solider:
        // The picture follows the player's own level for this soldier; SoliderLevel only supplies
        // the count on the label.
        soliderImg.SetSprite(
            Manager().spriteCollection->GetSoldierSprite(reward.SoliderType, Profile().LevelOf(reward.SoliderType)));
        xArmy.SetText(fmt::format("x{0}", reward.SoliderLevel));
        break;
    }
}

void BattleChestRewardInfo::ShowState(ClaimState state)
{
    lockSp.SetActive(state == ClaimState::Locked);
    glowFx.SetActive(state == ClaimState::Ready);
    arrowReward.SetActive(state == ClaimState::Ready);
    completeSp.SetActive(state == ClaimState::Claimed);
}

void BattleChestRewardInfo::OnRewardClick()
{
    // A refused claim ends here without sound or effect, which lets the panel's ClaimAll tap every
    // cell.
    if (!Chest().Claim(cell))
        return;
    const BattleChestRewardType type = Chest().RewardAt(cell).chestType;
    // Troops match neither branch, so they get just the state change and the bounce below.
    if (type == BattleChestRewardType::Gold) {
        Ui().PlayGoldEffect(face);
        Ui().MainBottomUiPanel->SetBtnArmyStatus();
    } else if (type == BattleChestRewardType::Gem) {
        Ui().PlayGemEffect(face);
    }
    ShowState(ClaimState::Claimed);
    face.SetScale(1.25f);
    face.ScaleTo(1, 0.3f).SetEase(Ease::OutBack);
}

} // namespace Pellmark
