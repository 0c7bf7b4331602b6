/*
 * Keeps saved counts of wins and losses beside limits from the remote config. The limits are read
 * at construction and again after a fetch, while Save and Load handle just the counts, so new
 * limits apply to battles already counted.
 */
#include "progression/summon/CheckWaveProfile.h"

#include "framework/events/EventManager.h"
#include "shell/data/RemoteConfigManager.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

using namespace PlayerPrefParameter;

CheckWaveProfile::CheckWaveProfile(PlayerProfile& baseProfile) : BaseModuleProfile(baseProfile)
{
    ReadRemoteValues();
    EventManager::Instance().AddListener<RemoteConfigFetched>(this, &CheckWaveProfile::ReadRemoteValues);
}

void CheckWaveProfile::ReadRemoteValues()
{
    StartWave = Remote().SummonStartWave;
    Win = Remote().NumberWin;
    Lose = Remote().NumberLose;
    isView = Remote().IsSummonSpecialView;
    isSummonSpecial = Remote().IsSummonSpecial;
}

bool CheckWaveProfile::Check() const
{
    // Both switches and the starting wave are required, but one count is enough: with Win 3 and
    // Lose 2, one win and two losses pass.
    return isView && isSummonSpecial && baseProfile.WaveCount >= StartWave && (count_win >= Win || count_lose >= Lose);
}

void CheckWaveProfile::Save()
{
    Saved::SetInt(COUNT_WIN, count_win);
    Saved::SetInt(COUNT_LOSE, count_lose);
}

void CheckWaveProfile::Load()
{
    count_win = Saved::Int(COUNT_WIN);
    count_lose = Saved::Int(COUNT_LOSE);
}

} // namespace Pellmark
