/*
 * Shows a kind beside itself one level up and offers a video for it. SetInfo picks the kind and
 * queues the panel; the click and the reward callback then track the video and close the panel.
 */
#include "progression/offers/UpgradeSoldierUIPanel.h"

#include "progression/recruit/DataRandomizeProfile.h"
#include "services/tracking/TrackingManager.h"
#include "shell/core/GameController.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

constexpr std::size_t LitStars = 2;

} // namespace

UpgradeSoldierUIPanel::UpgradeSoldierUIPanel(Entity& entity) : UnopenedOffer(entity)
{
    OnClick("OnUpgradeClicked", this, &UpgradeSoldierUIPanel::OnUpgradeClicked);
}

void UpgradeSoldierUIPanel::CheckShowUpgradePanel()
{
    // Both gates must pass: with a start wave of 10, a WaveCount of 9 is enough, and the skip
    // count must have reached its maximum.
    if (Profile().WaveCount < Remote().upgradeTroopStartWave - 1 ||
        Controller().RewardSkipCount < Remote().skipRewardMaxCount)
        return;
    starGo2.SetActive(true);
    for (std::size_t i = 0; i < starList2.size(); ++i)
        starList2[i]->SetActive(i < LitStars);
    // Starts the count again, so the gate stays shut until enough further rewards have been
    // skipped.
    Controller().RewardSkipCount = 0;
}

void UpgradeSoldierUIPanel::SetInfo(int slot)
{
    const std::vector<SoldierType>& unlocked = Profile().RandomProfile->SoliderUnlockList();
    // With four kinds unlocked, slot 7 becomes 3 and slot -1 becomes 0. At least one kind must be
    // unlocked, because std::clamp needs an upper bound no lower than 0.
    slotIndex = std::clamp(slot, 0, static_cast<int>(unlocked.size()) - 1);
    const SoldierType type = unlocked.at(static_cast<std::size_t>(slotIndex));
    const int level = Profile().LevelOf(type);
    soldierIcon1.SetKind(type, level);
    // At the highest level both portraits show the same level.
    soldierIcon2.SetKind(type, std::min(level + 1, SoldierInfo::MaxLevel));
    TrackingManager::TrackEvent(TrackingEvent::SHOW_UPGRADE_TROOP_MAP_OFFER);
    Ui().AddQueuePopup(*this);
}

void UpgradeSoldierUIPanel::OnUpgradeClicked()
{
    PlayOfferVideo(TrackingEvent::REWARD_UPGRADE_TROOP_MAP, {this, &UpgradeSoldierUIPanel::OnRewardCompleted});
}

void UpgradeSoldierUIPanel::OnRewardCompleted()
{
    TrackingManager::TrackEvent(TrackingEvent::Event_Ads_Completed,
                                {{TrackingParameter::Ads_Place, RewardAdsPlace::FreeUpgradeTroop}});
    Hide();
}

} // namespace Pellmark
