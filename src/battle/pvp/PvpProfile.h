#pragma once

#include "battle/controller/PlayerType.h"
#include "battle/pvp/PvpRecords.h"
#include "engine/core/Handle.h"

#include <vector>

namespace Pellmark {

class PlayerProfile;
struct PvpData;

/// What PvP keeps between runs: the opponents and their powers, the player's row, and where renewal stands. The
/// armies behind the opponents are not kept; they are drawn again at every start.
class PvpProfile : public Tracked {
public:
    /// The opponents of the list: stronger, equal and weaker, in that order.
    static constexpr std::size_t OpponentCount = 3;

    explicit PvpProfile(PlayerProfile& playerProfile);

    void Save() const;
    /// Needs the time of the last save loaded.
    void Load();

    /// At a new day renewal is free again, and the next countdowns start from the first.
    void CheckNextDay();
    /// A new opponent for a duel, of a newly drawn strength.
    void InitPlayerInfo();
    void InitPlayerInfoList();
    void ResetPlayerInfo();
    /// Replaces the list once all of it has been beaten.
    bool CheckWinAllPlayer();
    /// Takes the time away off the countdown.
    void Init();

    /// The list's opponent of that strength; null for any other type.
    PlayerInfo* OpponentOf(PlayerType type);

    /// The opponent of a duel.
    PlayerInfo playerInfo;
    std::vector<PlayerInfo> playerInfos;
    UserInfo userInfo;
    bool IsUnlock = false;
    /// Seconds until renewal is free again.
    int nextFreeResetCountDown = 0;
    PvpState pvpState = PvpState::FreeReset;
    int PvpWinBattleCount = 0;
    /// Renewals of the day, from 1. It chooses the next countdown.
    int ResetPvpCount = 1;
    /// The strength of the duel's opponent.
    PlayerType playerType = PlayerType::Equal;
    bool isNextDay = false;

private:
    PlayerInfo RandomPlayer() const;
    /// Gives a stored opponent a flag of the table if its own is past it.
    void RepairFlag(PlayerInfo& player, std::string_view key) const;
    void LoadPlayerInfos();

    PlayerProfile& profile;
    const PvpData& data;
};

} // namespace Pellmark
