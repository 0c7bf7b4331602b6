/*
 * Loads the alternative versions of several data tables and returns one of them by index. The
 * getters share one lookup that logs a bad index or an empty list and still returns a usable
 * reference, so callers need no null check. A returned reference normally points into this
 * collection's own vectors, so it is valid only while the collection lives and its lists stay
 * unchanged.
 */
#include "shell/data/DataCollection.h"

#include "engine/core/Log.h"
#include "shell/data/TableReading.h"

namespace Pellmark {

namespace {

/// `emptyName` is what the message about an empty list calls it, where that differs from `name`.
template <class T>
const T& Pick(const std::vector<T>& tables, int index, std::string_view name, std::string_view emptyName = {})
{
    // Has to come before the range check, whose fallback calls front(), which is undefined on an
    // empty vector. The default-made table is static, one for each T, so the returned reference
    // outlives the call.
    if (tables.empty()) {
        static const T Nothing{};
        Log::Error("Fail to get {}: {} is empty", emptyName.empty() ? name : emptyName, name);
        return Nothing;
    }
    // With two tables, the indexes -1 and 2 both end up here and give table 0. std::ssize is
    // signed, so a negative index is not turned into a huge unsigned one.
    if (index < 0 || index >= std::ssize(tables)) {
        Log::Error("Fail to get {}: data index is out of range", name);
        return tables.front();
    }
    return tables[static_cast<std::size_t>(index)];
}

} // namespace

DataCollection DataCollection::FromJson(const Json& json)
{
    return {
        .levelDatabaseList = LoadTables<LevelDatabase>(json["levelDatabaseList"]),
        .soldierDataList = LoadTables<SoldierListData>(json["soldierDataList"]),
        .shopConfigDataList = LoadTables<ShopConfigData>(json["shopConfigDataList"]),
        .notificationDataList = LoadTables<NotificationData>(json["notificationDataList"]),
        .randomSoldierDataList = LoadTables<RandomSoliderData>(json["randomSoldierDataList"]),
    };
}

const LevelDatabase& DataCollection::GetLevelDatabase(int dataIndex) const
{
    return Pick(levelDatabaseList, dataIndex, "leveldatabase");
}

const SoldierListData& DataCollection::GetSoldierListData(int dataIndex) const
{
    return Pick(soldierDataList, dataIndex, "soldierDataList");
}

const ShopConfigData& DataCollection::GetShopConfigData(int dataIndex) const
{
    return Pick(shopConfigDataList, dataIndex, "shopConfigDataList");
}

const NotificationData& DataCollection::GetNotificationData(int dataIndex) const
{
    return Pick(notificationDataList, dataIndex, "notificationDataList");
}

const RandomSoliderData& DataCollection::GetRandomSoldierData(int dataIndex) const
{
    // An empty list is logged as "Fail to get Random Soldier data: randomSoldierDataList is
    // empty".
    return Pick(randomSoldierDataList, dataIndex, "randomSoldierDataList", "Random Soldier data");
}

} // namespace Pellmark
