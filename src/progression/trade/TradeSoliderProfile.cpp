/*
 * Save and Load share one preference key, so the count written by one is what the other reads.
 */
#include "progression/trade/TradeSoliderProfile.h"

#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

void TradeSoliderProfile::Save()
{
    Saved::SetInt(PlayerPrefParameter::TRADE_SOLDIER_SHOW_COUNT, ShowCount);
}

void TradeSoliderProfile::Load()
{
    ShowCount = Saved::Int(PlayerPrefParameter::TRADE_SOLDIER_SHOW_COUNT);
}

} // namespace Pellmark
