#pragma once

#include "framework/events/EventManager.h"
#include "shell/profile/SoldierInfo.h"

#include <cstdint>

namespace Pellmark {

/// The gold counter should now show this balance.
struct ChangeGoldEvent : GameEvent {
    std::uint64_t Gold = 0;
};

/// The gem counter should now show this balance.
struct ChangeGemEvent : GameEvent {
    int Gem = 0;
};

/// The army and upgrade prices have changed by more than a purchase.
struct PricesChangedEvent : GameEvent {};

/// A kind has gained or lost troops.
struct SoldierCountChangedEvent : GameEvent {
    SoldierInfo changedSoldierInfo;
    /// The number added; after an upgrade, the new count.
    int changedCount = 0;
};

/// A kind has risen in level.
struct SoldierUpgradedEvent : GameEvent {
    SoldierInfo upgradedSoldierInfo;
};

/// The castle has risen in level.
struct CastleUpgradeEvent : GameEvent {};

/// A kind has joined the army.
struct SoldierUnlockedEvent : GameEvent {
    SoldierType unlockedSoldier = SoldierType::None;
};

} // namespace Pellmark
