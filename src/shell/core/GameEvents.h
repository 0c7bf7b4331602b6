#pragma once

#include "framework/events/EventManager.h"
#include "shell/data/SoldierType.h"

namespace Pellmark {

/// The player has pressed a fight button.
struct FightClickEvent : GameEvent {};

/// A map scene has finished loading.
struct MapLoadedEvent : GameEvent {};

/// A battle has been decided, or given up.
struct WaveFinishEvent : GameEvent {
    TeamType winTeam = TeamType::Player;
};

/// The screen has switched to the home view.
struct StartInfoEvent : GameEvent {};

/// The top bar has switched to its layout for the result screen.
struct SetGameOverInfoEvent : GameEvent {};

/// The result screen is showing its video button.
struct ShowRewardButGameOverPanelEvent : GameEvent {};

} // namespace Pellmark
