/*
 * Unlocks the video upgrade at a configured wave and then decides, from the gold and the price,
 * whether it may be offered. The IsVideoUpgrade switch can be lowered from outside; the next fight
 * click raises it again.
 */
#include "progression/upgrade/VideoUpgradeReplaceController.h"

#include "framework/events/EventManager.h"
#include "progression/recruit/DataRandomizeProfile.h"
#include "progression/upgrade/VideoUpgradeReplaceProfile.h"
#include "shell/core/GameEvents.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark {

VideoUpgradeReplaceController::VideoUpgradeReplaceController(GameController& gameController, GameManager& gameManager)
    : BaseModuleController(gameController, gameManager),
      videoUpgradeReplaceProfile(*gameManager.playerProfile->videoUpgradeReplaceProfile)
{
    EventManager::Instance().AddListener<FightClickEvent>(this, &VideoUpgradeReplaceController::OnFightClick);
}

bool VideoUpgradeReplaceController::CheckUnlock()
{
    if (videoUpgradeReplaceProfile.IsUnlock || Profile().WaveCount < Config().WaveUnlockVideoUpgrade)
        return false;
    IsVideoUpgrade = true;
    videoUpgradeReplaceProfile.IsUnlock = true;
    return true;
}

bool VideoUpgradeReplaceController::CheckVideoUpgradeState() const
{
    const PlayerProfile& player = Profile();
    // The zero price is ruled out here, ahead of the division below.
    if (!IsVideoUpgrade || !videoUpgradeReplaceProfile.IsUnlock || player.Gold() == 0 ||
        player.CurrentUpgradePrice == 0 || !player.RandomProfile->CanRandomUpgrade())
        return false;
    // At a price of 200, 100 gold gives 0.5 and passes, 99 gives 0.495 and fails, and 200 gives 1
    // and fails because the gold covers the price.
    const float ratio = static_cast<float>(player.Gold()) / static_cast<float>(player.CurrentUpgradePrice);
    return ratio >= 0.5f && ratio < 1;
}

} // namespace Pellmark
