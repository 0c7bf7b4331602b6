#pragma once

#include "battle/controller/BattleType.h"

#include <optional>

namespace Pellmark {
struct WonWave;
}

/// What a battle's outcome does to the rest of the game. The order of the calls is the order in which their pop-ups
/// are queued and their random draws are taken.
namespace Pellmark::AfterBattle {

/// As the battle is decided, in the save that keeps its reward: feeds the features that count wins and losses, and
/// tracks the result.
void RecordResult(BattleType battleType, bool isWin);

/// Whether leaving a normal battle with this outcome starts the next level.
bool EndsLevel(bool isWin);

/// The wave that this outcome wins, if any: the campaign moves past it when the result screen is left.
std::optional<WonWave> WaveWon(BattleType battleType, bool isWin);

/// As the result screen of a normal battle is left: moves the campaign on, closes the battle, and gives every feature
/// its turn to unlock or to queue an offer.
void RunPostBattleChecks(bool isWin);

/// Starts a special offer if this outcome brings one; its pop-up then queues itself. Giving up a battle of the campaign
/// or the super boss comes here too.
void CheckSpecialOffer(bool isWin);

/// Clears the field. It is all that follows a PvP or super-boss battle.
void CloseBattle();

} // namespace Pellmark::AfterBattle
