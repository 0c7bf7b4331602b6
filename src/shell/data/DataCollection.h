#pragma once

#include "economy/shop/ShopConfigData.h"
#include "services/notifications/NotificationData.h"
#include "shell/data/LevelDatabase.h"
#include "shell/data/RandomSoliderData.h"
#include "shell/data/SoldierListData.h"

#include <vector>

namespace Pellmark {

/// The alternative tables among which the remote configuration picks. data/collection.json lists their files.
struct DataCollection {
    std::vector<LevelDatabase> levelDatabaseList;
    std::vector<SoldierListData> soldierDataList;
    std::vector<ShopConfigData> shopConfigDataList;
    std::vector<NotificationData> notificationDataList;
    /// The first is for castles that only stand, the second for castles that shoot.
    std::vector<RandomSoliderData> randomSoldierDataList;

    static DataCollection FromJson(const Json& json);

    // Indexes count from 0. One outside its list is logged and gives the first table.
    const LevelDatabase& GetLevelDatabase(int dataIndex) const;
    const SoldierListData& GetSoldierListData(int dataIndex) const;
    const ShopConfigData& GetShopConfigData(int dataIndex) const;
    const NotificationData& GetNotificationData(int dataIndex) const;
    const RandomSoliderData& GetRandomSoldierData(int dataIndex) const;
};

} // namespace Pellmark
