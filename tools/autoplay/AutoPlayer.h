#pragma once

#include "drive/Driver.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace Pellmark {

/// How the player spends.
enum class Spending : std::uint8_t {
    /// Buys army cards and upgrades with all the gold there is, the cheaper first.
    Sensible,
    /// Never buys a card or an upgrade.
    Nothing,
};

/// One battle, as the table shows it.
struct WaveRow {
    /// The wave fought, counting from 1: the waves won before it, and one.
    int wave = 0;
    int level = 0;
    /// The wave inside its level, counting from 1.
    int waveInLevel = 0;
    int map = 0;
    bool isBoss = false;
    bool isWon = false;
    /// Still undecided after five minutes, the battle was left with the retry button. It counts as lost.
    bool isGivenUp = false;
    double battleSeconds = 0;
    std::uint64_t goldBefore = 0;
    std::uint64_t goldAfter = 0;
    int army = 0;
    /// Gold upgrades bought so far.
    int upgrades = 0;
    int cardsBought = 0;
    int upgradesBought = 0;
};

/// A player who only taps: times the lucky meter, fights with every troop, spends gold between battles,
/// and turns down every offer and video.
class AutoPlayer {
public:
    AutoPlayer(Driver& driver, Spending spending, std::uint64_t seed);

    /// Starts the game past the tutorial and clears whatever greets the player.
    void Begin();
    /// Spends, fights one battle and comes back to the home screen.
    WaveRow PlayRound();
    /// The waves won so far.
    int WavesWon() const;

private:
    void Shop(WaveRow& row);
    void BuyCard();
    void Upgrade();
    /// Waits for the meter to come near its centre, as a player aiming for it would, and taps Fight.
    void StopMeterAndFight();
    void LeaveResult();
    /// Leaves a battle that will not end, as a player would.
    void GiveUp();
    /// Closes or declines every pop-up until the home screen is clear.
    void DismissPopups();

    Driver& game;
    Spending spending;
    std::mt19937_64 aim;
};

} // namespace Pellmark
