#pragma once

#include "engine/assets/Json.h"
#include "shell/data/SoldierType.h"

#include <vector>

namespace Pellmark {

/// Troops on offer for a video.
struct SoliderSecretShop {
    SoldierType soldierType = SoldierType::Lancer;
    /// The number of troops.
    int SoliderLevel = 1;
    bool IsBought = false;

    static SoliderSecretShop FromJson(const Json& json);
    Json ToJson() const;

    /// Leaves at least one.
    void AddTroops(int count);
};

/// What the secret shops draw their offers from (data/secret_shop.json).
struct SecretShopData {
    /// The weight of the kind at each position of the unlock order.
    std::vector<int> SoliderRate;
    /// The troops in an offer of each kind.
    EnumArray<SoldierType, int> soliderLevelDict{};

    static SecretShopData FromJson(const Json& json);

    SoldierType GetRandomSolider() const;
    SoliderSecretShop OfferOf(SoldierType type) const { return {type, soliderLevelDict[type]}; }
    SoliderSecretShop DrawOffer() const { return OfferOf(GetRandomSolider()); }
};

/// What an army upgrade adds to an offer's troops while it lasts; it grows with the waves won.
int ArmyUpgradeBonus();

} // namespace Pellmark
