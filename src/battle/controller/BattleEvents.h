#pragma once

#include "framework/events/EventManager.h"
#include "shell/data/SoldierType.h"

namespace Pellmark {

class Soldier;

/// A unit of either side has been killed.
struct SoldierDeadEvent : GameEvent {
    Soldier* deadSoldier = nullptr;
};

/// A castle has taken the blow that fells it.
struct CastleExplodedEvent : GameEvent {
    TeamType castleTeam = TeamType::Player;
};

/// A castle has begun to sink in front of the end-of-battle camera.
struct CastleCollapsedEvent : GameEvent {
    TeamType castleTeam = TeamType::Player;
};

/// A castle has finished sinking in front of the end-of-battle camera.
struct CastleExplodedCompleteEvent : GameEvent {
    TeamType castleTeam = TeamType::Player;
};

/// The side that has run out of troops.
enum class BattleWinType : std::uint8_t { Ally, Enemy };

/// One side has no troops left, so the camera may go to its castle. At most once per battle.
struct BattleWinEvent : GameEvent {
    BattleWinType battleWinType = BattleWinType::Ally;
};

} // namespace Pellmark
