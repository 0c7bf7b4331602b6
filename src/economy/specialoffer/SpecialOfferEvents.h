#pragma once

#include "framework/events/EventManager.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// A period of the special offer has begun, or has been resumed at start-up.
struct StartSpecialOfferEvent : GameEvent {};

/// Raised every second of a period.
struct SpecialOfferTimeEvent : GameEvent {
    /// The seconds left.
    int TimeProcess = 0;
};

/// The period has run out, or its package was taken.
struct EndSpecialOfferEvent : GameEvent {};

} // namespace Pellmark
