#include "battle/superboss/SuperBossProfile.h"

#include "shell/core/GameManager.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

using namespace PlayerPrefParameter;

void SuperBossProfile::Save()
{
    Saved::SetInt(SUPER_BOSS_COUNT, SuperBossCount);
    Saved::SetEnum(SUPER_BOSS_STATE, State);
    Saved::SetInt(SUPER_BOSS_COUNT_DOWN, CountDownRemainingTime);
}

void SuperBossProfile::Load()
{
    SuperBossCount = Saved::Int(SUPER_BOSS_COUNT);
    State = Saved::Enum<SuperBossState>(SUPER_BOSS_STATE);
    CountDownRemainingTime = Saved::Int(SUPER_BOSS_COUNT_DOWN);
    PassTime(baseProfile.OfflineTime, *Manager().superBossConfig);
}

void SuperBossProfile::PassTime(int seconds, const SuperBossConfig& config)
{
    if (State == SuperBossState::Off)
        return;
    // Both are at least 0, so this cannot overflow.
    CountDownRemainingTime -= std::max(0, seconds);
    // Each phase that runs out hands what is left over of the time away to the next, until the cycle stops at Off.
    if (CountDownRemainingTime > 0)
        return;
    if (State == SuperBossState::Coming) {
        CountDownRemainingTime += config.leavingTime;
        if (CountDownRemainingTime > 0) {
            State = SuperBossState::Leaving;
            return;
        }
    }
    if (State == SuperBossState::Coming || State == SuperBossState::Leaving) {
        CountDownRemainingTime += config.waitTIme;
        if (CountDownRemainingTime > 0) {
            State = SuperBossState::WaitToShow;
            return;
        }
    }
    State = SuperBossState::Off;
    CountDownRemainingTime = 0;
}

} // namespace Pellmark
