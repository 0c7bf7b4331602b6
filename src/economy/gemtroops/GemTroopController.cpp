/*
 * Reads each card's price from the configuration and leaves the check and the deduction to Pay.
 */
#include "economy/gemtroops/GemTroopController.h"

#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark {

bool GemTroopController::CheckBuyNormalSlot()
{
    return Pay(Config().GemNormalSlotTroop);
}

bool GemTroopController::CheckBuyEpicSlot()
{
    return Pay(Config().GemEpicSlotTroop);
}

bool GemTroopController::Pay(int gems)
{
    PlayerProfile& profile = *gameManager.playerProfile;
    // Having exactly the price is enough: 50 gems pay for 50 and leave 0.
    if (profile.Gem() < gems)
        return false;
    profile.AddGem(-gems);
    return true;
}

} // namespace Pellmark
