/*
 * Owes the offered soldiers from SetInfo until the player answers: declining takes the count as it
 * is, a completed video takes one more. Both answers meet in Take, which settles the debt and
 * hides the panel. The two origin flags decide what follows: a shop offer adds a pending effect to
 * the shop, and a daily reward moves the pop-up queue on after the hide.
 */
#include "progression/reveal/UpgradeTroopSummonPanel.h"

#include "economy/shop/ShopUIPanel.h"
#include "services/tracking/TrackingManager.h"
#include "shell/audio/SoundController.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/ui/UIMainManager.h"

#include <utility>

namespace Pellmark {

UpgradeTroopSummonPanel::UpgradeTroopSummonPanel(Entity& entity) : BaseUI(entity)
{
    OnClick("WatchVideo", this, &UpgradeTroopSummonPanel::WatchVideo);
    OnClick("Nothank", this, &UpgradeTroopSummonPanel::Nothank);
}

void UpgradeTroopSummonPanel::SetInfo(const SoliderUpgradeInfo& info, int count, bool fromShop, bool fromDailyReward)
{
    // An offer that is still open is taken as it stands rather than lost.
    reward.Grant();
    soliderType = info.SoliderType;
    soliderLevel = count;
    reward.Owe({.troops = {{soliderType, count}}});

    solider1.SetKind(soliderType);
    solider2.SetKind(soliderType);
    ShowCardCount(normalCountTxt, count);
    // An offer of 1 has no count on the plain card and X2 on the video card; an offer of 3 reads
    // X3 and X4.
    ShowCardCount(videoCountTxt, count + 1);
    Show();
    // After Show, which ends a hide that is under way, and with it the last offer.
    isFromShop = fromShop;
    isFromDailyReward = fromDailyReward;
}

void UpgradeTroopSummonPanel::WatchVideo()
{
    PlayClick();
    PlayRewardedVideo({.place = RewardAdsPlace::UpgradeTroopSummonPanel,
                       .onReward = {this, &UpgradeTroopSummonPanel::OnRewardComplete},
                       .shownEvent = TrackedEvent(TrackingEvent::REWARD_SHOW_UPGRADE_TROOP, {{"value", 1}}),
                       .onStarted = {this, &UpgradeTroopSummonPanel::OnVideoStarted},
                       .inEditor = InEditor::RewardOnly});
}

void UpgradeTroopSummonPanel::OnVideoStarted() const
{
    // Offers from the daily reward report this event besides the shownEvent that WatchVideo passes
    // for any offer.
    if (isFromDailyReward)
        TrackingManager::TrackEvent(TrackingEvent::REWARD_SHOW_X2_DAILY_REWARD, {{"value", 1}});
}

void UpgradeTroopSummonPanel::OnRewardComplete()
{
    Take(soliderLevel + 1);
}

void UpgradeTroopSummonPanel::Nothank()
{
    PlayClick();
    Take(soliderLevel);
}

void UpgradeTroopSummonPanel::Take(int count)
{
    // The count given here replaces the one recorded in SetInfo. On false the method stops, so no
    // shop effect is added and the panel is not hidden again.
    if (!reward.GrantInstead({.troops = {{soliderType, count}}}))
        return;
    if (isFromShop)
        Ui().ShopPanel->AddPendingEffectSoldier(soliderType);
    Hide();
}

void UpgradeTroopSummonPanel::OnInAnimationStart()
{
    DealCards(dealtCards);
}

void UpgradeTroopSummonPanel::OnOutAnimationFinish()
{
    Ui().MainBottomUiPanel->SetBtnArmyStatus();
    // The daily reward left the queue to this offer.
    if (std::exchange(isFromDailyReward, false))
        Ui().GetQueue();
}

} // namespace Pellmark
