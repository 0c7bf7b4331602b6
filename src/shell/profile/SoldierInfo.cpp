/*
 * Turns the roster into one JSON list under a single key and back. Loading starts from a new
 * player's roster and lays the stored entries over it, so whatever can't be read keeps its
 * starting value. Two rules are then enforced whatever the save says: None is locked, and the
 * starting kinds are unlocked.
 */
#include "shell/profile/SoldierInfo.h"

#include "shell/data/GameConfiguration.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

namespace {

constexpr auto Key = PlayerPrefParameter::SOLDIERS_INFO;

SoldierRoster NewRoster()
{
    SoldierRoster roster;
    // Each entry must carry its own kind, since a default entry says None and SaveRoster() writes
    // the Type found in the entry.
    for (const SoldierType type : EnumValues<SoldierType>())
        roster[type].Type = type;
    for (const SoldierType type : Config().StartSoldierTypeList)
        roster[type] = {.Type = type, .IsUnlocked = true, .Count = Config().startSoldierCount};
    return roster;
}

} // namespace

SoldierInfo SoldierInfo::FromJson(const Json& json)
{
    return {.Type = json["Type"].Get<SoldierType>(),
            .IsUnlocked = json["IsUnlocked"].Get<bool>(),
            .Level = json["Level"].GetInRange(1, MaxLevel),
            .Count = json["Count"].GetInRange(0, MaxCount)};
}

Json SoldierInfo::ToJson() const
{
    return Json::Object({{"Type", Type}, {"IsUnlocked", IsUnlocked}, {"Level", Level}, {"Count", Count}});
}

SoldierRoster LoadRoster()
{
    SoldierRoster roster = NewRoster();
    Saved::ReadJson(Key, [&roster](const Json& json) {
        const std::vector<Json> entries = json.Items();
        for (const Json& entry : entries) {
            // One Attempt per entry keeps a bad one from ending the loop. The inner ones let an
            // unreadable flag or level pass and still read the count, which comes last and needs
            // none of its own.
            Saved::Attempt(Key, [&] {
                // A reference into the roster, so each field takes effect as it is read. If a kind
                // is listed twice, the later entry overwrites the earlier.
                SoldierInfo& info = roster[entry["Type"].Get<SoldierType>()];
                Saved::Attempt(Key, [&] { entry.Read("IsUnlocked", info.IsUnlocked); });
                Saved::Attempt(Key,
                               [&] { info.Level = Saved::Clamped(Key, entry["Level"], 1, SoldierInfo::MaxLevel); });
                info.Count = Saved::Clamped(Key, entry["Count"], 0, SoldierInfo::MaxCount);
            });
        }
        // The list is written with an entry for every kind, None included, so another length is
        // reported. The entries that were read are kept.
        if (entries.size() != roster.size())
            Saved::ReportDamage(Key, "expected one entry for each kind");
    });

    // The exchange sets the right value and returns the old one, so a report is made only when
    // something had to change.
    if (std::exchange(roster[SoldierType::None].IsUnlocked, false))
        Saved::ReportDamage(Key, "None is unlocked");
    // Nothing ever locks a kind again, and the draws rely on there being one.
    for (const SoldierType type : Config().StartSoldierTypeList) {
        if (!std::exchange(roster[type].IsUnlocked, true))
            Saved::ReportDamage(Key, "a starting kind is locked");
    }
    return roster;
}

void SaveRoster(const SoldierRoster& roster)
{
    Saved::SetJson(Key, std::vector(roster.begin(), roster.end()));
}

} // namespace Pellmark
