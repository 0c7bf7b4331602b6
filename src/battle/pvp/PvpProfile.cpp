/*
 * Saves and loads the PvP state, repairs stored values that are out of range, and draws new
 * opponents. Load puts a fresh draw or a default in place of a record that can't be read, and ends
 * with Init, which shortens the countdown by the time spent away. The list of three and the single
 * duel opponent are separate records, but both draw their names and flags from PvpData.
 */
#include "battle/pvp/PvpProfile.h"

#include "battle/pvp/PvpData.h"
#include "battle/pvp/PvpEvents.h"
#include "framework/utils/Saturating.h"
#include "framework/utils/TimeUtils.h"
#include "platform/Clock.h"
#include "shell/core/GameManager.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

using namespace PlayerPrefParameter;

// Binds a reference to the PvP settings, so Manager().pvpData has to be loaded before a profile is
// built and must outlive it.
PvpProfile::PvpProfile(PlayerProfile& playerProfile) : profile(playerProfile), data(*Manager().pvpData) {}

void PvpProfile::Save() const
{
    Saved::SetText(PVP_PLAYER_INFO_2, Json(playerInfo).Dump());
    Saved::SetText(PVP_PLAYER_INFOS, Json(playerInfos).Dump());
    Saved::SetText(PVP_USER_INFO, Json(userInfo).Dump());
    Saved::SetFlag(PVP_IS_UNLOCK, IsUnlock);
    Saved::SetInt(PVP_NEXT_FREE_RESET, nextFreeResetCountDown);
    Saved::SetEnum(PVP_STATE, pvpState);
    Saved::SetInt(PVP_WIN_COUNT, PvpWinBattleCount);
    Saved::SetInt(PVP_RESET_COUNT, ResetPvpCount);
    Saved::SetEnum(PVP_PLAYER_TYPE, playerType);
}

void PvpProfile::Load()
{
    // Read before the duel's opponent, because InitPlayerInfo below may draw a new strength, which
    // a later read would overwrite.
    playerType = Saved::Enum<PlayerType>(PVP_PLAYER_TYPE, PlayerType::Equal);
    if (std::ranges::count(Opponents, playerType) == 0) {
        Saved::ReportDamage(PVP_PLAYER_TYPE, "expected Stronger, Equal or Weaker");
        playerType = PlayerType::Equal;
    }

    if (Saved::ReadJson(PVP_PLAYER_INFO_2, [this](const Json& json) { playerInfo = json.Get<PlayerInfo>(); }))
        RepairFlag(playerInfo, PVP_PLAYER_INFO_2);
    else
        InitPlayerInfo();
    LoadPlayerInfos();
    if (!Saved::ReadJson(PVP_USER_INFO, [this](const Json& json) { userInfo = json.Get<UserInfo>(); }))
        userInfo = {};

    IsUnlock = Saved::Flag(PVP_IS_UNLOCK);
    nextFreeResetCountDown = Saved::Int(PVP_NEXT_FREE_RESET);
    pvpState = Saved::Enum<PvpState>(PVP_STATE);
    PvpWinBattleCount = Saved::Int(PVP_WIN_COUNT);
    ResetPvpCount = Saved::Int(PVP_RESET_COUNT, 1);
    Init();
}

void PvpProfile::LoadPlayerInfos()
{
    playerInfos.clear();
    Saved::ReadJson(PVP_PLAYER_INFOS, [this](const Json& json) { playerInfos = json.Get<std::vector<PlayerInfo>>(); });
    if (playerInfos.empty()) {
        InitPlayerInfoList();
        return;
    }
    // A list of any other length would leave a row without an opponent, or an opponent without a row.
    if (playerInfos.size() != OpponentCount) {
        Saved::ReportDamage(PVP_PLAYER_INFOS, fmt::format("expected {} opponents", OpponentCount));
        // The resize can only cut here: five saved opponents become three. Two saved ones stay
        // two, and the loop draws the third instead of leaving a blank record.
        playerInfos.resize(std::min(playerInfos.size(), OpponentCount));
        while (playerInfos.size() < OpponentCount)
            playerInfos.push_back(RandomPlayer());
    }
    for (PlayerInfo& player : playerInfos)
        RepairFlag(player, PVP_PLAYER_INFOS);
}

void PvpProfile::RepairFlag(PlayerInfo& player, std::string_view key) const
{
    if (player.Flag >= 0 && player.Flag < std::ssize(data.Flags))
        return;
    Saved::ReportDamage(key, fmt::format("expected a flag from 0 to {}", data.Flags.size() - 1));
    player.Flag = data.RandomFlag();
}

void PvpProfile::Init()
{
    if (profile.LastOnlineTimeInSecs <= 0)
        return;
    // A countdown of 600 becomes 350 after 250 seconds away, and 0 after 900. pvpState is not
    // touched, so a countdown of 0 can go with a state other than FreeReset.
    const std::int64_t away = TimeUtils::NowInSeconds() - profile.LastOnlineTimeInSecs;
    nextFreeResetCountDown = SaturatingCast<int>(std::max<std::int64_t>(0, nextFreeResetCountDown - away));
}

void PvpProfile::CheckNextDay()
{
    if (profile.LastOnlineTimeInSecs >= TimeUtils::GetMidnightTimeOfDate(Platform::Clock().Now()))
        return;
    // The fields change before the event is raised, so listeners read the new state.
    // LastOnlineTimeInSecs is not moved here; until it reaches midnight, another call resets
    // again.
    nextFreeResetCountDown = 0;
    pvpState = PvpState::FreeReset;
    ResetPvpCount = 1;
    EventManager::Instance().Raise(PvpFreeResetPlayerEvent{});
}

PlayerInfo PvpProfile::RandomPlayer() const
{
    return {data.RandomName(), 0, false, data.RandomFlag()};
}

void PvpProfile::InitPlayerInfo()
{
    playerInfo = RandomPlayer();
    playerType = data.GetRandomPlayerType();
}

// Appends to the list, so it has to be empty beforehand. All names are drawn before the first
// flag, which fixes the order of the random draws.
void PvpProfile::InitPlayerInfoList()
{
    std::array<std::string, OpponentCount> names;
    for (std::string& name : names)
        name = data.RandomName();
    for (const std::string& name : names)
        playerInfos.emplace_back(name, 0, false, data.RandomFlag());
}

void PvpProfile::ResetPlayerInfo()
{
    playerInfos.clear();
    InitPlayerInfoList();
}

bool PvpProfile::CheckWinAllPlayer()
{
    if (PvpWinBattleCount < std::ssize(playerInfos))
        return false;
    ResetPlayerInfo();
    return true;
}

PlayerInfo* PvpProfile::OpponentOf(PlayerType type)
{
    const auto found = std::ranges::find(Opponents, type);
    if (found == Opponents.end())
        return nullptr;
    // The index works because playerInfos follows the order of Opponents. The pointer goes stale
    // once the list is cleared or refilled.
    return &playerInfos.at(static_cast<std::size_t>(found - Opponents.begin()));
}

} // namespace Pellmark
