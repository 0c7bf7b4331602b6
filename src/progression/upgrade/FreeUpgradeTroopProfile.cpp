/*
 * Keeps the offer's state under one key per field; Save and Load must use the same keys to restore
 * it.
 */
#include "progression/upgrade/FreeUpgradeTroopProfile.h"

#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

using namespace PlayerPrefParameter;

void FreeUpgradeTroopProfile::Save()
{
    Saved::SetFlag(FREE_UPGRADE_POPUP_TO_SHOW, IsPopupShown);
    Saved::SetInt(FREE_UPGRADE_REMAINING_TIME, ShowEventTimeRemaining);
    Saved::SetInt(FREE_UPGRADE_NEXT_WAVE, NextventShowWave);
    Saved::SetEnum(FREE_UPGRADE_SLOT_1, soliderSlot1);
    Saved::SetEnum(FREE_UPGRADE_SLOT_2, soliderSlot2);
}

void FreeUpgradeTroopProfile::Load()
{
    // Without a saved value the explanation counts as still due; CheckShowPopup lowers the flag
    // when it is first asked.
    IsPopupShown = Saved::Flag(FREE_UPGRADE_POPUP_TO_SHOW, true);
    ShowEventTimeRemaining = Saved::Int(FREE_UPGRADE_REMAINING_TIME);
    NextventShowWave = Saved::Int(FREE_UPGRADE_NEXT_WAVE);
    soliderSlot1 = Saved::Enum<SoldierType>(FREE_UPGRADE_SLOT_1);
    soliderSlot2 = Saved::Enum<SoldierType>(FREE_UPGRADE_SLOT_2);
}

} // namespace Pellmark
