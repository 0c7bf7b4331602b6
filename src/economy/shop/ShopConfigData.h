#pragma once

#include "engine/assets/Json.h"
#include "shell/data/SoldierType.h"

#include <string>
#include <string_view>
#include <vector>

namespace Pellmark {

/// One card of a combo package.
struct ShopCardInfo {
    SoldierType soldierType = SoldierType::None;
    /// The number of troops.
    int star = 0;

    static ShopCardInfo FromJson(const Json& json);
};

/// A gold pack, a gem pack or a single item.
struct GoldIapPackageInfo {
    std::string packageId;
    std::string name;
    /// Gems, in a gem pack. ShopPackages::GoldOf says what the other packs really give.
    int gold = 0;
    /// How many army cards the gold should buy, where amounts follow the prices.
    int summonCardNumber = 0;
    std::string goldImage;

    static GoldIapPackageInfo FromJson(const Json& json);
};

/// A combo package: gold and soldier cards.
struct IapPackageInfo : GoldIapPackageInfo {
    std::string nameLocalKey;
    /// The key of the ribbon's text; empty for no ribbon.
    std::string tag;
    std::vector<ShopCardInfo> cardStarList;

    static IapPackageInfo FromJson(const Json& json);
};

/// The shop's catalogue (data/shop.json).
struct ShopConfigData {
    // The single items are granted by their names.
    static constexpr std::string_view UpgradeAllName = "Upgrade All";
    static constexpr std::string_view DoubleDamageName = "Double Damage";
    /// The special offer's pop-up has room for exactly this many cards.
    static constexpr std::size_t OfferCardCount = 3;

    /// Seconds between two videos for free gold.
    int goldCooldownTime = 0;
    /// Free gold is worth this many times the current wave.
    int goldCalculateMultiplier = 0;
    IapPackageInfo specialOfferPackInfo;
    GoldIapPackageInfo fullSlotPackinfo;
    GoldIapPackageInfo doubleDamageInfo;
    IapPackageInfo specialOffer2PackInfo;
    std::vector<IapPackageInfo> packageList;
    std::vector<GoldIapPackageInfo> goldPackList;
    std::vector<GoldIapPackageInfo> gemPackList;

    static ShopConfigData FromJson(const Json& json);

    // Null when the list has no such package.
    const IapPackageInfo* GetPackageInfoById(std::string_view productId) const;
    const GoldIapPackageInfo* GetGoldPackageInfoById(std::string_view productId) const;
    const GoldIapPackageInfo* GetGemPackageInfoById(std::string_view productId) const;
};

} // namespace Pellmark
