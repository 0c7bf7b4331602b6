/*
 * Records a reward as owed before showing it, plays the chest reveal, and hands the reward over as
 * the panel closes. Gems are paid when the out animation starts. Soldiers wait until it has
 * finished, when a random draw either grants them or passes them on to the summon panel.
 */
#include "progression/reveal/RewardSoliderPanel.h"

#include "economy/shop/ShopUIPanel.h"
#include "engine/core/Random.h"
#include "progression/reveal/UpgradeTroopSummonPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

RewardSoliderPanel::RewardSoliderPanel(Entity& entity) : BaseUI(entity)
{
    OnClick("CloseUIElement", this, &BaseUI::CloseUIElement);
}

void RewardSoliderPanel::SetInfo(SellSoliderData solData, SoliderUpgradeInfo info, float size, ChestType chest,
                                 bool fromShop)
{
    soliderData = solData;
    soliderUpgradeInfo = std::move(info);
    chestType = chest;
    isFromShop = fromShop;
    cardUIItem.SetInfo(solData.soliderType, solData.level, size, false);
    reward.Owe({.troops = {{solData.soliderType, solData.level}}});
    Show();
}

void RewardSoliderPanel::SetInfoGemReward(int gem)
{
    chestType = ChestType::Epic;
    // Without a kind, OnOutAnimationFinish skips the handing out of soldiers, so an earlier card
    // is not paid again.
    soliderData = {};
    gemReward = gem;
    gemTxt.SetNumber(gem);
    reward.Owe({.gem = gem});
    Show();
}

void RewardSoliderPanel::OnInAnimationStart()
{
    for (Widget* part :
         {&ChestNormal.Root(), &ChestEpic.Root(), &glow, &gemBarRect, &cardUIItem.RectTransform(), &collectBut})
        part->SetActive(false);
    Chest().Idle();
    Chest().Root().SetPosition(chestStart.Position());
    Prize().SetPosition(cardStartPos.Position());
}

void RewardSoliderPanel::OnInAnimationFinish()
{
    StartRoutine(CoReveal());
}

Routine RewardSoliderPanel::CoReveal()
{
    Chest().SetActive(true);
    co_await EndOfFrame();
    Chest().Appear();
    co_await Seconds(0.2f);
    Chest().Open();
    co_await Seconds(0.15f);
    Chest().Root().MoveTo(chestOpen.Position(), 0.5f);
    co_await Seconds(0.3f);

    Widget& prize = Prize();
    // The prize's present scale is its target: at 0.8 it starts from 0.2 and grows back to 0.8.
    const float size = prize.Scale().x;
    prize.SetActive(true);
    prize.SetScale(size / 4);
    prize.ScaleTo(size, 0.3f).SetEase(Ease::OutBack);
    prize.MoveTo(cardEndPos.Position(), 0.2f);
    co_await Seconds(0.2f);

    glow.SetActive(true);
    confetti.Play();
    collectBut.SetActive(true);
}

void RewardSoliderPanel::OnOutAnimationStart()
{
    // Closing may interrupt CoReveal, which would otherwise go on switching parts on during the
    // hide.
    StopAllRoutines();
    if (gemReward == 0)
        return;
    reward.Settle();
    Profile().AddGemNoEvent(gemReward);
    Ui().PlayGemEffect(gemBarRect);
}

void RewardSoliderPanel::OnOutAnimationFinish()
{
    if (soliderData.soliderType != SoldierType::None)
        RandomX2();
    // The soldiers' SetInfo leaves this field alone, so a leftover amount would make the next card
    // appear and pay as gems.
    gemReward = 0;
}

void RewardSoliderPanel::RandomX2()
{
    if (Random::Rules().Range(0, 2) == 1) {
        // The summon panel records the same soldiers as its own debt, so this one is settled
        // first.
        reward.Settle();
        Ui().upgradeTroopSummonPanel->SetInfo(soliderUpgradeInfo, soliderData.level, isFromShop, false);
        return;
    }
    reward.Grant();
    if (isFromShop)
        Ui().ShopPanel->AddPendingEffectSoldier(soliderData.soliderType);
}

} // namespace Pellmark
