/*
 * Plays the first form's video and grants its upgrade, for the explanation panel and for other
 * callers with a ticket. The ticket is checked before the video and spent at its reward; a refused
 * grant changes nothing on screen, while a successful one hides the home button and informs the
 * bottom panel.
 */
#include "progression/upgrade/FreeUpgradeTroopPanel.h"

#include "progression/upgrade/FreeUpgradeTroopController.h"
#include "services/ads/RewardedVideo.h"
#include "shell/audio/SoundController.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/home/MainRightUIPanel.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

void OnRewardComplete(FreeUpgradeTicket ticket)
{
    if (!FreeUpgrade().UpgradeSoldier(ticket))
        return;
    Ui().MainRightPanel->HideUpgradeButton();
    Ui().MainBottomUiPanel->OnUpgraded();
}

} // namespace

bool PlayFreeUpgradeVideo(std::optional<FreeUpgradeTicket> ticket, Callback<> onStarted)
{
    if (!ticket || !FreeUpgrade().CanUpgrade()) {
        Ui().MainRightPanel->HideUpgradeButton();
        return false;
    }
    // The reward is bound to the main UI rather than to the explanation panel, which hides itself
    // when the video starts.
    PlayRewardedVideo({.place = RewardAdsPlace::FreeUpgradeTroop,
                       .onReward = {&Ui(), [ticket = *ticket] { OnRewardComplete(ticket); }},
                       .shownEvent = TrackedEvent(TrackingEvent::REWARD_FREE_UPGRADE_TROOP),
                       .onStarted = std::move(onStarted)});
    return true;
}

FreeUpgradeTroopPanel::FreeUpgradeTroopPanel(Entity& entity) : BaseUI(entity)
{
    OnClick("OnWatchVideoClick", this, &FreeUpgradeTroopPanel::OnWatchVideoClick);
    OnClick("Close", this, &FreeUpgradeTroopPanel::Close);
}

void FreeUpgradeTroopPanel::OnWatchVideoClick()
{
    PlayClick();
    if (!PlayFreeUpgradeVideo(FreeUpgrade().TicketForPopup(), {this, &FreeUpgradeTroopPanel::Hide}))
        Hide();
}

void FreeUpgradeTroopPanel::Close()
{
    PlayClick();
    Hide();
}

} // namespace Pellmark
