#include "battle/pvp/Pvp2Controller.h"

#include "battle/pvp/PvpEvents.h"
#include "battle/pvp/PvpProfile.h"

namespace Pellmark {

int Pvp2Controller::GetWinBattleCount()
{
    return pvpProfile.PvpWinBattleCount;
}

void Pvp2Controller::SetWinPlayer()
{
    // Not capped: the gift takes them all.
    ++pvpProfile.PvpWinBattleCount;
    pvpProfile.userInfo.AddWin(1);
    EventManager::Instance().Raise(WinPvpPlayerEvent{});
}

} // namespace Pellmark
