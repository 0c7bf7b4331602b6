/*
 * Answers whether a chest may fly, from flags in the profile and a count of losses that lives only
 * in this controller.
 */
#include "economy/flychest/FlyChestController.h"

#include "economy/flychest/FlyChestProfile.h"
#include "shell/data/GameConfiguration.h"
#include "shell/profile/PlayerProfile.h"

#include <utility>

namespace Pellmark {

namespace {

constexpr int LossesForAChest = 3;

} // namespace

FlyChestController::FlyChestController(GameController& gameController, GameManager& gameManager)
    : BaseModuleController(gameController, gameManager), flyChestProfile(*Profile().flyChestProfile)
{
}

bool FlyChestController::CheckUnlock()
{
    // False also when the chest was unlocked earlier, so the caller sees the moment of unlocking
    // once.
    if (flyChestProfile.IsUnlock || Profile().WaveCount < Config().FlyChestOpenToWave)
        return false;
    flyChestProfile.IsUnlock = true;
    return true;
}

bool FlyChestController::GetFlyChestUnlock() const
{
    return flyChestProfile.IsUnlock;
}

bool FlyChestController::CheckFirstShow()
{
    // Returns the old flag while setting it: false on the first call, true afterwards.
    return std::exchange(flyChestProfile.IsFirstShow, true);
}

bool FlyChestController::CheckShow()
{
    if (LoseCount < LossesForAChest)
        return false;
    // Three losses give one chest, and the next needs three more.
    ResetLoseCount();
    return true;
}

} // namespace Pellmark
