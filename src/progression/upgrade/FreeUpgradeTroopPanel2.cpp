/*
 * Loads both cards from the shared profile at each opening and stops their endless pulses after
 * closing.
 */
#include "progression/upgrade/FreeUpgradeTroopPanel2.h"

#include "progression/upgrade/FreeUpgradeCardInfo.h"
#include "progression/upgrade/FreeUpgradeTroopController.h"
#include "progression/upgrade/FreeUpgradeTroopProfile.h"
#include "shell/audio/SoundController.h"

namespace Pellmark {

FreeUpgradeTroopPanel2::FreeUpgradeTroopPanel2(Entity& entity)
    : BaseUI(entity), firstCard(Mount<FreeUpgradeCardInfo>("firstCard")),
      secondCard(Mount<FreeUpgradeCardInfo>("secondCard"))
{
    OnClick("Close", this, &FreeUpgradeTroopPanel2::Close);
}

void FreeUpgradeTroopPanel2::OnInAnimationStart()
{
    // Has to run before the slots are read, since it draws both kinds again when either is missing
    // or at its top level.
    FreeUpgrade().CheckInitSoliderType();
    firstCard.SetInfo(FreeUpgrade().profile.soliderSlot1);
    secondCard.SetInfo(FreeUpgrade().profile.soliderSlot2);
}

void FreeUpgradeTroopPanel2::OnOutAnimationFinish()
{
    firstCard.StopAnim();
    secondCard.StopAnim();
}

void FreeUpgradeTroopPanel2::Close()
{
    PlayClick();
    Hide();
}

} // namespace Pellmark
