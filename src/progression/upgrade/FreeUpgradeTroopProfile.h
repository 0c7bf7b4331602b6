#pragma once

#include "shell/data/SoldierType.h"
#include "shell/profile/BaseModuleProfile.h"

namespace Pellmark {

/// The free-upgrade offer's saved state: whether it runs, when it may come back, and the cards of its second form.
class FreeUpgradeTroopProfile : public BaseModuleProfile {
public:
    using BaseModuleProfile::BaseModuleProfile;

    void Save() override;
    void Load() override;

    bool IsShowUpgradeArmyEvent() const { return ShowEventTimeRemaining > 0; }

    /// The explanation of the first form is still to be shown.
    bool IsPopupShown = true;
    /// Seconds left of the running offer; above 0 means running.
    int ShowEventTimeRemaining = 0;
    /// The wave count from which the next offer may start.
    int NextventShowWave = 0;
    SoldierType soliderSlot1 = SoldierType::None;
    SoldierType soliderSlot2 = SoldierType::None;
};

} // namespace Pellmark
