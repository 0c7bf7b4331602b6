/*
 * Carries two card kinds between the save and memory as enums. Load must read the same keys that
 * Save writes, or the kinds are lost at the next save.
 */
#include "progression/recruit/CardRewardProfile.h"

#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

using namespace PlayerPrefParameter;

void CardRewardProfile::Save()
{
    Saved::SetEnum(NORMAL_SOLIDER_CARD, normalSoliderCard);
    Saved::SetEnum(VIDEO_SOLIDER_CARD, videoSoliderCard);
}

void CardRewardProfile::Load()
{
    normalSoliderCard = Saved::Enum<SoldierType>(NORMAL_SOLIDER_CARD);
    videoSoliderCard = Saved::Enum<SoldierType>(VIDEO_SOLIDER_CARD);
}

} // namespace Pellmark
