#pragma once

#include "framework/events/GameEvent.h"
#include "progression/talents/TalentType.h"

namespace Pellmark {

/// A talent's tile was tapped.
struct TalentItemClickEvent : GameEvent {
    TalentType talentType = TalentType::Attack;
};

/// A roll's highlight has moved to that talent.
struct SelectTalentEvent : GameEvent {
    TalentType talentType = TalentType::Attack;
};

/// A soldier's row was upgraded for gold.
struct UpgradeTalentByGoldEvent : GameEvent {};

/// The reel has stopped.
struct RerollSpinCompleteEvent : GameEvent {
    /// The row it spun for.
    int TalentTypeIndex = 0;
    int Fake = 0;
    int Real = 0;
};

} // namespace Pellmark
