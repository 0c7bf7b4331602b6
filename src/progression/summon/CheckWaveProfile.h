#pragma once

#include "shell/profile/BaseModuleProfile.h"

namespace Pellmark {

/// Counts the battles won and lost since the last special summon, and tells when the next one is due.
class CheckWaveProfile : public BaseModuleProfile {
public:
    explicit CheckWaveProfile(PlayerProfile& baseProfile);

    void Save() override;
    void Load() override;

    void AddCountWin() { ++count_win; }
    void AddCountLose() { ++count_lose; }
    void ResetCountWinLose() { count_win = count_lose = 0; }
    bool Check() const;

    int count_win = 0;
    int count_lose = 0;

private:
    void ReadRemoteValues();

    int StartWave = 0;
    int Win = 0;
    int Lose = 0;
    bool isView = false;
    bool isSummonSpecial = false;
};

} // namespace Pellmark
