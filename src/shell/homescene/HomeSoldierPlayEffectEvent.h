#pragma once

#include "framework/events/EventManager.h"
#include "shell/data/SoldierType.h"

namespace Pellmark {

/// Something bought in the shop has reached a kind at home, or the castle for None.
struct HomeSoldierPlayEffectEvent : GameEvent {
    SoldierType soldierType = SoldierType::None;
};

} // namespace Pellmark
