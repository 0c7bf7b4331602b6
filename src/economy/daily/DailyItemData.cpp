/*
 * Loads the table of daily tiles, checking entries as it reads them, and turns a tile into a
 * Reward that the profile can grant.
 */
#include "economy/daily/DailyItemData.h"

#include "economy/daily/DailyRewardProfile.h"
#include "engine/ui/Image.h"
#include "shell/data/TableReading.h"

namespace Pellmark {

DailyItemData DailyItemData::FromJson(const Json& json)
{
    // The presence of Gold decides the kind: an entry with both Gold and SoliderType becomes a
    // gold tile, and its soldier is not read.
    if (!json.Has("Gold")) {
        return {.DailyItemType = DailyRewardType::Solider,
                .SoliderType = ReadKind(json["SoliderType"]),
                .Star = json["Star"].GetPositive<int>()};
    }
    DailyItemData tile{.Gold = json["Gold"].GetPositive<int>(), .icon = json["icon"].Get<std::string>()};
    json["icon"].Expect(Image::HasSprite(tile.icon), "the name of a sprite");
    return tile;
}

std::vector<DailyItemData> DailyItemData::LoadAll()
{
    const Json json = Json::Load("data/daily_rewards.json");
    auto tiles = json.Get<std::vector<DailyItemData>>();
    json.Expect(tiles.size() == DailyRewardProfile::DayCount, "five tiles");
    return tiles;
}

Reward DailyItemData::ToReward() const
{
    // FromJson accepts only positive gold, so the cast to unsigned keeps the value.
    if (IsGold())
        return {.gold = static_cast<std::uint64_t>(Gold)};
    return {.troops = {{SoliderType, Star}}};
}

} // namespace Pellmark
