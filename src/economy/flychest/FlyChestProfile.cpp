/*
 * Keeps the chest's unlocking and first flight from one run to the next, each flag under the same
 * key in Save and Load.
 */
#include "economy/flychest/FlyChestProfile.h"

#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

using namespace PlayerPrefParameter;

void FlyChestProfile::Save()
{
    Saved::SetFlag(IS_FLY_CHEST_UNLOCK, IsUnlock);
    Saved::SetFlag(FLY_CHEST_FIRST_SHOW, IsFirstShow);
}

void FlyChestProfile::Load()
{
    IsUnlock = Saved::Flag(IS_FLY_CHEST_UNLOCK);
    IsFirstShow = Saved::Flag(FLY_CHEST_FIRST_SHOW);
}

} // namespace Pellmark
