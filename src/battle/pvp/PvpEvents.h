#pragma once

#include "battle/controller/PlayerType.h"
#include "framework/events/EventManager.h"
#include "shell/core/Prelude.h"

#include <string>

namespace Pellmark {

/// A panel has chosen the opponent to fight.
struct PvpFightBattleEvent : GameEvent {
    PlayerType playerType = PlayerType::None;
};

/// Renewing the opponents now takes a video, and the countdown to a free renewal runs.
struct PvpVideoButStateEvent : GameEvent {};

/// Each second of the countdown to a free renewal.
struct PvpResetCountDownEvent : GameEvent {
    /// The seconds left.
    int Duration = 0;
};

/// A free renewal has become available, by the countdown's end or a new day.
struct PvpFreeResetPlayerEvent : GameEvent {};

/// The countdown to a free renewal has ended.
struct PvpCountDownResetPlayerCompleteEvent : GameEvent {};

/// All three opponents of the list have been beaten, and three new ones stand.
struct WinAllPlayerPvpEvent : GameEvent {};

/// The opponent of a duel has been beaten.
struct WinPvpPlayerEvent : GameEvent {};

/// The player's army power has been worked out again.
struct UserChangePowerEvent : GameEvent {};

/// The player's flag is known.
struct GetLocationEvent : GameEvent {
    /// The flag's sprite; empty when the country is not known or has no flag.
    std::string Country;
};

} // namespace Pellmark
