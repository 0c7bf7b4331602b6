/*
 * Holds the season's counters and claims and carries them to and from the save. The track is
 * looked up in the remote values on each call, so Load fits the stored claims to the track now in
 * force. Wins and kills are ignored once the duration is 0, and an accepted one raises an event.
 * Changes to kills and to the level are stored at once, while wins wait for Save.
 */
#include "economy/battlechest/BattleChestProfile.h"

#include "economy/battlechest/BattleChestData.h"
#include "economy/battlechest/BattleChestEvents.h"
#include "shell/data/GameConfiguration.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

using namespace PlayerPrefParameter;

namespace {

int AddWithin(int count, int value, int max)
{
    // The sum is made in 64 bits so that it cannot overflow before the clamp: 2147483000 plus 1000
    // ends at max instead of turning negative. A negative value stops at 0.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + value, 0, max));
}

} // namespace

BattleChestClaimInfo BattleChestClaimInfo::FromJson(const Json& json)
{
    return {json["IndexReward"].Get<int>(), json["IsFreeClaim"].Get<bool>(), json["IsVipClaim"].Get<bool>()};
}

Json BattleChestClaimInfo::ToJson() const
{
    return Json::Object({{"IndexReward", IndexReward}, {"IsFreeClaim", IsFreeClaim}, {"IsVipClaim", IsVipClaim}});
}

bool BattleChestProfile::IsKillTrack()
{
    // Any type other than BattleChest1 counts as the kill track.
    return Remote().battleChestType != BattleChestType::BattleChest1;
}

int BattleChestProfile::TierCount()
{
    return IsKillTrack() ? BattleChestData2::TierCount : BattleChestData::TierCount;
}

void BattleChestProfile::Save()
{
    Saved::SetJson(BATTLE_CHEST_CLAIM_INFO, BattleChestClaimInfoList);
    Saved::SetFlag(BATTLE_CHEST_RUNNING, BattleChestRunning);
    Saved::SetFlag(BATTLE_CHEST_SHOW_FIRST, IsFirstShow);
    Saved::SetInt(BATTLE_CHEST_SEASON_DURATION, SeasisonDurationInSecs);
    Saved::SetInt(BATTLE_CHEST_REWARD_INDEX, RewardIndex);
    Saved::SetInt(BATTLE_CHEST_SEASON, Seasison);
    Saved::SetInt(BATTLE_CHEST_WINS, WinBattle);
    Saved::SetInt(BATTLE_CHEST_ENEMIES_IN_WAVE, TotalEnemyInWave);
    Saved::SetInt(BATTLE_CHEST_KILLS, KillEnemyNumber);
}

void BattleChestProfile::Load()
{
    KillEnemyNumber = Saved::Int(BATTLE_CHEST_KILLS);
    BattleChestRunning = Saved::Flag(BATTLE_CHEST_RUNNING);
    IsFirstShow = Saved::Flag(BATTLE_CHEST_SHOW_FIRST);
    WinBattle = Saved::Int(BATTLE_CHEST_WINS);
    Seasison = Saved::Int(BATTLE_CHEST_SEASON);
    RewardIndex = Saved::Int(BATTLE_CHEST_REWARD_INDEX, 0, 0, BattleChestData2::TierCount);
    TotalEnemyInWave = Saved::Int(BATTLE_CHEST_ENEMIES_IN_WAVE);
    // The season runs on while the game is closed, so baseProfile must already know OfflineTime.
    // With 500 seconds saved and 800 away the result is 0, which IsRunning takes as ended.
    SeasisonDurationInSecs = std::max(0, Saved::Int(BATTLE_CHEST_SEASON_DURATION) - baseProfile.OfflineTime);
    LoadClaims();
}

void BattleChestProfile::LoadClaims()
{
    auto& claims = BattleChestClaimInfoList;
    claims.clear();
    Saved::ReadJson(BATTLE_CHEST_CLAIM_INFO, [&](const Json& json) {
        for (const Json& stored : json.Items()) {
            // The claim starts out unclaimed, with its place in the list as its index, and is
            // overwritten only if the read succeeds. An unreadable third entry thus stays as index
            // 2, and those after it keep their tiers.
            BattleChestClaimInfo claim{static_cast<int>(claims.size())};
            Saved::Attempt(BATTLE_CHEST_CLAIM_INFO, [&] { claim = stored.Get<BattleChestClaimInfo>(); });
            claims.push_back(claim);
        }
    });
    // A list this short holds the win track's claims, which mean nothing on the kill track.
    if (IsKillTrack() && std::ssize(claims) <= BattleChestData::TierCount)
        claims.clear();
    PadClaims();
}

void BattleChestProfile::PadClaims()
{
    // Only missing tiers are added. A list of 15 loaded on the win track, which has 5 tiers, keeps
    // its extra entries.
    for (int tier = static_cast<int>(BattleChestClaimInfoList.size()); tier < TierCount(); ++tier)
        BattleChestClaimInfoList.push_back({.IndexReward = tier});
}

void BattleChestProfile::InitBattleChestClaimInfo()
{
    BattleChestClaimInfoList.clear();
    PadClaims();
}

void BattleChestProfile::AddWinBattle(int value)
{
    if (!IsRunning())
        return;
    WinBattle = AddWithin(WinBattle, value, Saved::MaxCount);
    EventManager::Instance().Raise(WinBattleEvent{});
}

void BattleChestProfile::AddKillEnemyNumber(int value)
{
    if (!IsRunning() || !IsKillTrack())
        return;
    KillEnemyNumber = AddWithin(KillEnemyNumber, value, Saved::MaxCount);
    EventManager::Instance().Raise(KillEnemyNumberChangeEvent{.KillNumber = KillEnemyNumber});
    // Stores the member after the event, not the sum made before it, so a reset done by a listener
    // is what gets saved.
    Saved::SetInt(BATTLE_CHEST_KILLS, KillEnemyNumber);
}

void BattleChestProfile::ResetKillEnemyNumber()
{
    KillEnemyNumber = 0;
    Saved::SetInt(BATTLE_CHEST_KILLS, KillEnemyNumber);
}

void BattleChestProfile::AddRewardIndex(int value)
{
    // The limit is one past the last level: at 15, levels 0 to 14 all lie below the index and so
    // count as reached.
    RewardIndex = AddWithin(RewardIndex, value, BattleChestData2::TierCount);
    Saved::SetInt(BATTLE_CHEST_REWARD_INDEX, RewardIndex);
}

void BattleChestProfile::SetSeasionDuration()
{
    SeasisonDurationInSecs = Config().BattleChestDurationInSecs;
}

void BattleChestProfile::ResetData()
{
    RewardIndex = 0;
    WinBattle = 0;
    SetSeasionDuration();
    InitBattleChestClaimInfo();
    // Raised after the fields are cleared, so that listeners redraw the new season and not the old
    // one.
    EventManager::Instance().Raise(WinBattleEvent{});
    Save();
}

} // namespace Pellmark
