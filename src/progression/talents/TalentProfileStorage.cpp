// The half of TalentProfile that talks to the preference store.

#include "progression/talents/TalentData.h"
#include "progression/talents/TalentProfile.h"
#include "shell/core/GameManager.h"
#include "shell/data/SoliderUnlockData.h"
#include "shell/data/TableReading.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

using namespace PlayerPrefParameter;

namespace {

constexpr std::uint64_t FirstRollPrice = 100;
// Start prices by row: the first kind of the unlock order begins at 100, the fifth at 500.
constexpr std::array<std::uint64_t, SoldierTalentRows> GoldUpgradeTalentInit{100, 120, 150, 200, 500};

/// The members of a saved row that hold one stat.
struct StatFields {
    const char* real;
    const char* fake;
};

// Saving and loading both take the member names from here, so a changed name would no longer match
// existing saves. The entries follow the order of the enum.
constexpr EnumArray<UpdateTalentType, StatFields> FieldsOfStat{
    {{{"damage", "damageFake"}, {"atkSpeed", "atkSpeedFake"}, {"hp", "hpFake"}}}};

/// Hands over the items of a saved list one by one, so that a damaged one costs only itself. Returns their number.
std::optional<std::size_t> ReadItems(Key key, const std::function<void(const Json&, std::size_t)>& read)
{
    std::vector<Json> items;
    // A list that could not be read gives nullopt, which callers can tell from an empty list with
    // its 0.
    if (!Saved::ReadJson(key, [&](const Json& json) { items = json.Items(); }))
        return std::nullopt;
    for (std::size_t i = 0; i < items.size(); ++i)
        Saved::Attempt(key, [&] { read(items[i], i); });
    // Counts the saved items, including those that failed to read.
    return items.size();
}

void ReadCount(Key key, const Json& row, std::string_view member, int& count, int min = 0)
{
    // The assignment happens only after a successful read, so a damaged member leaves count as it
    // was. Callers therefore set the default beforehand.
    Saved::Attempt(key, [&] { count = Saved::Clamped(key, row[member], min, Saved::MaxCount); });
}

void ExpectRows(Key key, std::optional<std::size_t> found, std::size_t expected)
{
    // A list that was not read at all is passed over here. A wrong number is reported, but the
    // rows that were read stay in use.
    if (found && *found != expected)
        Saved::ReportDamage(key, fmt::format("expected {} rows", expected));
}

} // namespace

Json TalenInfo::ToJson() const
{
    return Json::Object(
        {{"TalentType", talentType}, {"Level", Level}, {"PercentReal", PercentReal}, {"PercentFake", PercentFake}});
}

TalentUnlockInfo TalentUnlockInfo::FromJson(const Json& json)
{
    return {.talentType = json["TalentType"].Get<TalentType>(), .IsOpen = json["IsOpen"].Get<bool>()};
}

Json TalentUnlockInfo::ToJson() const
{
    return Json::Object({{"TalentType", talentType}, {"IsOpen", IsOpen}});
}

Json SoliderTalentInfo::ToJson() const
{
    std::vector<Json::Member> members{{"soliderType", soliderType}};
    // The stats are written flat, next to the level: damage, damageFake, atkSpeed and so on, not
    // as nested objects.
    for (const UpdateTalentType stat : EnumValues<UpdateTalentType>()) {
        members.emplace_back(FieldsOfStat[stat].real, stats[stat].real);
        members.emplace_back(FieldsOfStat[stat].fake, stats[stat].fake);
    }
    members.emplace_back("level", level);
    members.emplace_back("goldUpgrade", goldUpgrade);
    return Json::Object(members);
}

void TalentProfile::Load()
{
    PriceUpgradeCurrent = Saved::Amount(TALENT_UPGRADE_PRICE, FirstRollPrice);
    UpgradeCount = Saved::Int(TALENT_UPGRADE_COUNT, 1, 1);
    IsOpenFirst = Saved::Flag(TALENT_OPEN_FIRST);
    IsUnlockTalent = Saved::Flag(IS_UNLOCK_TALENT);
    // The time away counts towards the wait, so OfflineTime has to be set before this runs. With
    // 120 seconds saved, 45 offline leave 75, while 300 would give -180 and are cut to 0.
    VideoCountDownTime = std::max(0, Saved::Int(TALENT_VIDEO_COUNTDOWN) - baseProfile.OfflineTime);
    LoadUnlocks();
    LoadLevels();
    // Sums TalentInfoList, so it has to follow LoadLevels.
    GetTalentBoostDict();
    LoadSoldierRows();
}

// The talents are found again by the TalentType in each item, but the soldier rows by their
// position alone, so the order of the rows has to stay the same between saving and loading.
void TalentProfile::Save()
{
    Saved::SetJson(TALENT_UNLOCK_LIST, TalentUnlockList);
    Saved::SetJson(TALENT_INFO_LIST, std::vector(TalentInfoList.begin(), TalentInfoList.end()));
    Saved::SetJson(TALENT_UNLOCK_INFO, talentUnlockInfo);
    Saved::SetInt(TALENT_VIDEO_COUNTDOWN, VideoCountDownTime);
    Saved::SetFlag(IS_UNLOCK_TALENT, IsUnlockTalent);
    Saved::SetFlag(TALENT_OPEN_FIRST, IsOpenFirst);
    Saved::SetInt(TALENT_UPGRADE_COUNT, UpgradeCount);
    Saved::SetText(TALENT_UPGRADE_PRICE, std::to_string(PriceUpgradeCurrent));
    Saved::SetJson(SOLIDER_TALENT_INFO, std::vector(SoliderTalentInfos.begin(), SoliderTalentInfos.end()));
}

void TalentProfile::LoadUnlocks()
{
    // Emptied first, because the items are appended and the check for repeats looks into this same
    // list.
    TalentUnlockList.clear();
    ReadItems(TALENT_UNLOCK_LIST, [this](const Json& item, std::size_t) {
        const auto type = item.Get<TalentType>();
        // IsUnlocked sees just the items taken so far. In a list of Attack, Lucky, Attack the
        // third item fails the check, and the first two remain.
        item.Expect(!IsUnlocked(type), "each talent once");
        TalentUnlockList.push_back(type);
    });

    talentUnlockInfo.clear();
    ReadItems(TALENT_UNLOCK_INFO,
              [this](const Json& item, std::size_t) { talentUnlockInfo.push_back(item.Get<TalentUnlockInfo>()); });
}

void TalentProfile::LoadLevels()
{
    // Every talent starts at level 1 with the percents of one level. The save is laid over that,
    // so a talent or member it lacks keeps these values.
    for (const TalentConfig& config : Manager().talentInfoData->TalentConfigs) {
        TalentInfoList[config.talentType] = {
            .talentType = config.talentType, .PercentReal = config.ShowReal, .PercentFake = config.ShowFake};
    }
    const auto found = ReadItems(TALENT_INFO_LIST, [this](const Json& item, std::size_t) {
        // The type is read before anything is written, so an item with an unreadable type changes
        // no talent.
        TalenInfo& info = TalentInfoList[item["TalentType"].Get<TalentType>()];
        ReadCount(TALENT_INFO_LIST, item, "Level", info.Level, 1);
        ReadCount(TALENT_INFO_LIST, item, "PercentReal", info.PercentReal);
        ReadCount(TALENT_INFO_LIST, item, "PercentFake", info.PercentFake);
    });
    ExpectRows(TALENT_INFO_LIST, found, TalentInfoList.size());
}

void TalentProfile::LoadSoldierRows()
{
    const std::vector<SoldierType>& order = Manager().soliderUnlockData->soliderList;
    // The unlock order must hold at least as many kinds as there are rows, since each row takes
    // its kind from there.
    for (std::size_t i = 0; i < SoliderTalentInfos.size(); ++i)
        SoliderTalentInfos[i] = {.soliderType = order[i], .goldUpgrade = GoldUpgradeTalentInit[i]};

    const auto found = ReadItems(SOLIDER_TALENT_INFO, [this](const Json& item, std::size_t index) {
        // Surplus rows are skipped but still counted: seven saved rows fill five, and ExpectRows
        // then reports the difference.
        if (index >= SoliderTalentInfos.size())
            return;
        SoliderTalentInfo& row = SoliderTalentInfos[index];
        // Has an attempt of its own, so that a damaged kind keeps the one from the unlock order
        // and the stats of the row still load.
        Saved::Attempt(SOLIDER_TALENT_INFO, [&] { row.soliderType = ReadKind(item["soliderType"]); });
        for (const UpdateTalentType stat : EnumValues<UpdateTalentType>()) {
            ReadCount(SOLIDER_TALENT_INFO, item, FieldsOfStat[stat].real, row.stats[stat].real);
            ReadCount(SOLIDER_TALENT_INFO, item, FieldsOfStat[stat].fake, row.stats[stat].fake);
        }
        ReadCount(SOLIDER_TALENT_INFO, item, "level", row.level);
        // Not wrapped like the members above, so a failure here ends the item. It comes last for
        // that reason to matter little: the stats and level are set by then, and the start price
        // stays.
        row.goldUpgrade = item["goldUpgrade"].GetPositive<std::uint64_t>();
    });
    ExpectRows(SOLIDER_TALENT_INFO, found, SoliderTalentInfos.size());
}

} // namespace Pellmark
