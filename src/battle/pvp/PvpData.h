#pragma once

#include "battle/controller/PlayerType.h"
#include "shell/data/SoldierType.h"

#include <map>
#include <string>
#include <vector>

namespace Vantor::Engine {
class Json;
}

namespace Pellmark {

/// In the order of every list that has one entry for each.
inline constexpr std::array Opponents{PlayerType::Stronger, PlayerType::Equal, PlayerType::Weaker};

/// The settings of PvP: what opponents are made of, how armies are rated, and how long a renewal takes.
struct PvpData {
    static PvpData FromJson(const Json& json);

    /// The power of one soldier. A level past the table counts as its last; a level below 1 and None have no power.
    int GetSoldierPower(SoldierType soldierType, int level) const;
    int GetNextResetTimeCountDown(int resetCount) const;
    /// The sprite of the country with that English name; empty when there is none.
    std::string GetFlagLocation(const std::string& key) const;

    std::string RandomName() const;
    int RandomFlag() const;
    PlayerType GetRandomPlayerType() const;

    std::vector<std::string> Firstnames;
    std::vector<std::string> Surnames;
    /// The sprites that opponents fly. Saves hold indices into it.
    std::vector<std::string> Flags;
    std::map<std::string, std::string> FlagDict;
    /// Seconds until the next free renewal, by the day's renewal count.
    std::vector<int> NextFreeResetTimeList;
    EnumArray<SoldierType, std::vector<int>> TroopPowerInfos;
    /// The weights of a stronger, an equal and a weaker opponent in a duel.
    std::vector<int> PlayerRate;
    /// The gift for five duels won.
    int GemReward = 10;
};

} // namespace Pellmark
