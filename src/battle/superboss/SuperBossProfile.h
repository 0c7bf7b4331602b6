#pragma once

#include "battle/superboss/SuperBossData.h"
#include "shell/profile/BaseModuleProfile.h"

namespace Pellmark {

/// Where the super boss's cycle stands, and how many bosses have been beaten.
class SuperBossProfile : public BaseModuleProfile {
public:
    using BaseModuleProfile::BaseModuleProfile;

    void Save() override;
    /// Lets the cycle run on through the time that the game was closed.
    void Load() override;

    /// Runs the phases on by that many seconds, as if the game had been open.
    void PassTime(int seconds, const SuperBossConfig& config);

    /// Bosses beaten, which is also the row of the next.
    int SuperBossCount = 0;
    SuperBossState State = SuperBossState::Off;
    /// The seconds left in the current phase.
    int CountDownRemainingTime = 0;
};

} // namespace Pellmark
