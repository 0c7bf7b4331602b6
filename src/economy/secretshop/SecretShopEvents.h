#pragma once

#include "framework/events/EventManager.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

struct BuySecretItemEvent : GameEvent {
    /// The offer's slot.
    int Index = 0;
};

/// A cycle of secret shop 2 begins to count down.
struct SecretShop2StartEvent : GameEvent {};

struct SecretShop2UpdateTimeEvent : GameEvent {
    /// The seconds left in the cycle.
    int TimeDuration = 0;
};

/// A cycle of secret shop 2 has ended, and the next one's offers are drawn.
struct SecrestShop2FinishTimeEvent : GameEvent {};

/// A secret shop's home button has come, gone or changed its face.
struct SecretShopButtonChangedEvent : GameEvent {};

/// Between these two, secret shops 1 and 3 offer more troops. Nothing raises them yet.
struct UpgradeArmyStartEvent : GameEvent {};
struct UpgradeArmyEndEvent : GameEvent {};

} // namespace Pellmark
