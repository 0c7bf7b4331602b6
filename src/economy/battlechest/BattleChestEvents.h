#pragma once

#include "economy/battlechest/BattleChestRewardType.h"
#include "framework/events/EventManager.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// The season's wins have changed: by a win, or back to none in a new season.
struct WinBattleEvent : GameEvent {};

struct KillEnemyNumberChangeEvent : GameEvent {
    int KillNumber = 0;
};

struct BattleChestTimeDurationEvent : GameEvent {
    /// The seconds left in the season.
    int Duration = 0;
};

/// The season ran out while the game was closed.
struct FinishBattleChestEvent : GameEvent {};

struct BattleChestRewardClaimEvent : GameEvent {
    BattleChestRewardType rewardType = BattleChestRewardType::Gold;
    /// The gold or the gems.
    int value = 0;
};

} // namespace Pellmark
