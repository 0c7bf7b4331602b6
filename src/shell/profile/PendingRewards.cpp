/*
 * Keeps rewards that are already paid for from being lost between the payment and the pop-up that
 * hands them over. Owing stores the reward in its holder, registers the holder with the
 * PendingRewardsProfile and saves the profile, and that save collects what the registered holders
 * still owe. Granting empties the holder first and then passes the reward to PlayerProfile::Grant.
 * Loading grants the stored list, so the talent and random profiles and the campaign position must
 * be in place by then.
 */
#include "shell/profile/PendingRewards.h"

#include "framework/utils/Saturating.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

using PlayerPrefParameter::PENDING_REWARDS;

Troops Troops::FromJson(const Json& json)
{
    const Troops troops{json["Type"].Get<SoldierType>(), json["Count"].GetInRange(0, SoldierInfo::MaxCount)};
    // None stands for the castle in PlayerProfile::LevelOf and AddUpgrade, so it can't be a kind
    // of troops.
    json["Type"].Expect(troops.type != SoldierType::None, "a kind of soldier");
    return troops;
}

Json Troops::ToJson() const
{
    return Json::Object({{"Type", type}, {"Count", count}});
}

WonWave WonWave::FromJson(const Json& json)
{
    return {json["Level"].GetInRange(1, PlayerProfile::MaxGameLevel), json["Wave"].GetInRange(0, Saved::MaxCount),
            json["EndsLevel"].Get<bool>()};
}

Json WonWave::ToJson() const
{
    return Json::Object({{"Level", level}, {"Wave", wave}, {"EndsLevel", endsLevel}});
}

Reward Reward::FromJson(const Json& json)
{
    // Talents and Won may be absent, because ToJson leaves them out when there is nothing in them.
    Reward reward{json["Gold"].Get<std::uint64_t>(), json["Gem"].GetInRange(0, Saved::MaxInt),
                  json["Troops"].Get<std::vector<Troops>>(), json.GetOr("Talents", TalentReward{})};
    if (json.Has("Won"))
        reward.wonWave = json["Won"].Get<WonWave>();
    return reward;
}

Json Reward::ToJson() const
{
    std::vector<Json::Member> members{{"Gold", gold}, {"Gem", gem}, {"Troops", troops}};
    if (!talents.IsEmpty())
        members.emplace_back("Talents", talents);
    if (wonWave)
        members.emplace_back("Won", *wonWave);
    return Json::Object(members);
}

void PendingReward::Owe(Reward owed)
{
    reward = std::move(owed);
    // Watching has to come before the save, which only collects from watched holders.
    Profile().pendingRewards->Watch(*this);
    Profile().Save();
}

void PendingReward::OweMore(const Reward& more)
{
    Reward sum{SaturatingAdd(reward.gold, more.gold), SaturatingAdd(reward.gem, more.gem), reward.troops};
    sum.troops.insert(sum.troops.end(), more.troops.begin(), more.troops.end());
    Owe(std::move(sum));
}

void PendingReward::Grant()
{
    // The debt is emptied before the grant runs, so a save made during the grant can't write it
    // again.
    Profile().Grant(std::exchange(reward, {}));
}

bool PendingReward::GrantInstead(Reward instead)
{
    if (!IsOwed())
        return false;
    SettleInstead(instead);
    Profile().Grant(instead);
    return true;
}

void PendingReward::SettleInstead(const Reward& instead)
{
    if (!IsOwed())
        return;
    // An equal reward is already in the save from the earlier Owe, so a second save is not needed.
    if (instead != reward)
        Owe(instead);
    // Clears memory only. The stored debt remains until the next save, which also writes what was
    // granted meanwhile.
    Settle();
}

void PendingRewardsProfile::Watch(const PendingReward& holder)
{
    // Drops empty handles and an earlier entry for this holder. A holder listed twice would have
    // its reward saved twice, and so granted twice at the next start.
    std::erase_if(holders, [&holder](const auto& watched) { return !watched || watched == &holder; });
    holders.emplace_back(&holder);
}

void PendingRewardsProfile::Save()
{
    std::vector<Reward> owed;
    for (const auto& holder : holders) {
        if (holder && holder->IsOwed())
            owed.push_back(holder->Owed());
    }
    Saved::SetJson(PENDING_REWARDS, owed);
}

void PendingRewardsProfile::Load()
{
    // The stored list stays until the next save, which writes the grants and the emptied list in one transaction.
    Saved::ReadJson(PENDING_REWARDS, [this](const Json& json) {
        // Each entry is read in full before any of it is granted, and has an Attempt of its own.
        for (const Json& owed : json.Items())
            Saved::Attempt(PENDING_REWARDS, [&] { baseProfile.Grant(owed.Get<Reward>()); });
    });
}

} // namespace Pellmark
