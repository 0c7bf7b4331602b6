/*
 * Starts a due offer and plays its video in the same click, then reports the completed video to
 * tracking.
 */
#include "progression/upgrade/UpgradeTroopUIHome.h"

#include "progression/upgrade/FreeUpgradeTroopController.h"
#include "services/tracking/TrackingManager.h"
#include "shell/audio/SoundController.h"

namespace Pellmark {

namespace {

/// This button reports its place by number rather than by name.
constexpr int AdPosition = 1;

} // namespace

UpgradeTroopUIHome::UpgradeTroopUIHome(Entity& entity) : View(entity)
{
    OnClick("OnClick", this, &UpgradeTroopUIHome::OnClicked);
}

void UpgradeTroopUIHome::OnClicked()
{
    PlayClick();
    // This also answers false while an offer is running, before the start wave, or with nothing
    // left to upgrade, and then no video is played.
    if (!FreeUpgrade().CheckStartUpgradeEvent())
        return;
    PlayRewardedVideo({.onReward = {this, &UpgradeTroopUIHome::OnRewardComplete},
                       .onSkip = {this, &UpgradeTroopUIHome::OnRewardSkip},
                       .shownEvent = TrackedEvent(TrackingEvent::REWARD_FREE_UPGRADE_TROOP)});
}

void UpgradeTroopUIHome::OnRewardComplete()
{
    TrackingManager::TrackEvent(TrackingEvent::Event_Ads_Completed, {{TrackingParameter::Ads_Place, AdPosition}});
}

} // namespace Pellmark
