#pragma once

#include "shell/data/SoldierType.h"
#include "support/GameTest.h"

#include <cstdint>
#include <vector>

namespace Pellmark {

/// What the army has of one kind.
struct Squad {
    SoldierType type = SoldierType::Swordman;
    int count = 1;
    int level = 1;
};

/// A saved game to start from.
struct Progress {
    /// Waves won in all; the level and the wave inside it follow from the campaign.
    int waves = 0;
    std::uint64_t gold = 0;
    int gems = 0;
    /// Strong enough to win the first levels in a few seconds. Other kinds that are due are unlocked without troops.
    std::vector<Squad> army = {{SoldierType::Swordman, 12, 10}};
    int castleLevel = 1;
    bool skipsTutorial = true;
};

/// The whole game, with the moves that a player makes over and over. All of them are taps.
///
///     StartAt({.waves = 8, .gold = 500});
///     FightToWin();
///     LeaveResult();
///     DismissPopups();
class PlayTest : public GameTest {
protected:
    static constexpr std::string_view FightButton = "MainBottomUIPanel.OnFightClick";
    static constexpr std::string_view DeployCard = "InBattleSoldierUIItem.OnClick";
    static constexpr std::string_view NextButton = "GameOverUIPanel.OnNextClick";

    /// Stores it, for a test that wants to set more or to see what greets the player.
    void SetProgress(const Progress& progress);
    /// Stores it, starts the game, and dismisses whatever greets the player.
    void StartAt(const Progress& progress);

    /// Taps Fight and waits for the deploy bar.
    void BeginBattle();
    /// Taps every card until none has troops left, or the battle is over.
    void DeployAll();
    /// Waits until the result screen can be left.
    void AwaitResult();

    /// These end on the result screen, and throw if the battle went the other way. A loss comes of deploying nobody.
    void FightToWin();
    void FightToLoss();

    /// Taps Next and sits through any advert, until the result screen has gone. Queued pop-ups are left to show.
    void LeaveResult();
    /// Closes or declines every pop-up until the home screen is clear, and gives their names in order.
    std::vector<std::string> DismissPopups();

    /// A whole round, from the home screen back to it.
    void WinWave();
    void LoseWave();

private:
    void Fight(TeamType expectedWinner);
};

} // namespace Pellmark
