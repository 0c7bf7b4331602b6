/*
 * Turns the shop's JSON catalogue into typed packages and finds them by product id. Reading is
 * strict: ids, item names, amounts and the size of the special offers are checked before the
 * catalogue is used. The three lookups share one search but each covers a single list, so an id
 * from another list gives null.
 */
#include "economy/shop/ShopConfigData.h"

#include "shell/data/TableReading.h"

#include <fmt/core.h>

#include <set>

namespace Pellmark {

namespace {

constexpr int MaxSummonCards = 1000;

template <class Package>
const Package* FindById(const std::vector<Package>& packages, std::string_view productId)
{
    const auto found = std::ranges::find(packages, productId, &Package::packageId);
    // The pointer leads into the catalogue's own vector, so it is valid only while that list is
    // neither changed nor destroyed.
    return found != packages.end() ? &*found : nullptr;
}

IapPackageInfo ReadOffer(const Json& json)
{
    auto offer = json.Get<IapPackageInfo>();
    // Only the two special offers pass through here; the combos in packageList may have any number
    // of cards.
    json["cardStarList"].Expect(offer.cardStarList.size() == ShopConfigData::OfferCardCount,
                                fmt::format("{} cards", ShopConfigData::OfferCardCount));
    return offer;
}

GoldIapPackageInfo ReadItem(const Json& json, std::string_view name)
{
    auto item = json.Get<GoldIapPackageInfo>();
    // Items are granted by name, so a renamed entry has to fail on reading and not at the
    // purchase.
    json["name"].Expect(item.name == name, fmt::format("\"{}\"", name));
    return item;
}

void CheckIdsAreUnique(const Json& catalogue)
{
    std::set<std::string> ids;
    for (const auto& [key, member] : catalogue.Members()) {
        // Wraps a single package in a list of one, so that single items and pack lists take the
        // same path. Plain numbers such as goldCooldownTime are then passed over by the IsObject
        // test.
        for (const Json& package : member.IsArray() ? member.Items() : std::vector{member}) {
            if (package.IsObject()) {
                const Json id = package["packageId"];
                // The set spans the whole catalogue, so an id used in both goldPackList and
                // gemPackList is rejected too. insert reports false in second for an id it already
                // holds.
                id.Expect(ids.insert(id.Get<std::string>()).second, "an id that no other package has");
            }
        }
    }
}

} // namespace

ShopCardInfo ShopCardInfo::FromJson(const Json& json)
{
    return {.soldierType = ReadKind(json["soldierType"]), .star = json["star"].GetPositive<int>()};
}

GoldIapPackageInfo GoldIapPackageInfo::FromJson(const Json& json)
{
    return {
        .packageId = json["packageId"].Get<std::string>(),
        .name = json["name"].Get<std::string>(),
        .gold = json.Has("gold") ? json["gold"].GetPositive<int>() : 0,
        .summonCardNumber = json.Has("summonCardNumber") ? json["summonCardNumber"].GetInRange(0, MaxSummonCards) : 0,
        .goldImage = json["goldImage"].Get<std::string>(),
    };
}

IapPackageInfo IapPackageInfo::FromJson(const Json& json)
{
    // The base part is read from the same object. The values are matched by position, so their
    // order must follow the struct: base, nameLocalKey, tag, cardStarList.
    return {GoldIapPackageInfo::FromJson(json), json["nameLocalKey"].Get<std::string>(),
            json.GetOr<std::string>("tag", ""), json["cardStarList"].Get<std::vector<ShopCardInfo>>()};
}

ShopConfigData ShopConfigData::FromJson(const Json& json)
{
    // Runs on the raw JSON, where all the packages can be walked in one loop before they are split
    // into separate fields.
    CheckIdsAreUnique(json);
    return {
        .goldCooldownTime = json["goldCooldownTime"].GetPositive<int>(),
        .goldCalculateMultiplier = json["goldCalculateMultiplier"].GetPositive<int>(),
        .specialOfferPackInfo = ReadOffer(json["specialOfferPackInfo"]),
        .fullSlotPackinfo = ReadItem(json["fullSlotPackinfo"], UpgradeAllName),
        .doubleDamageInfo = ReadItem(json["doubleDamageInfo"], DoubleDamageName),
        .specialOffer2PackInfo = ReadOffer(json["specialOffer2PackInfo"]),
        .packageList = json["packageList"].Get<std::vector<IapPackageInfo>>(),
        .goldPackList = json["goldPackList"].Get<std::vector<GoldIapPackageInfo>>(),
        .gemPackList = json["gemPackList"].Get<std::vector<GoldIapPackageInfo>>(),
    };
}

const IapPackageInfo* ShopConfigData::GetPackageInfoById(std::string_view productId) const
{
    return FindById(packageList, productId);
}

const GoldIapPackageInfo* ShopConfigData::GetGoldPackageInfoById(std::string_view productId) const
{
    return FindById(goldPackList, productId);
}

const GoldIapPackageInfo* ShopConfigData::GetGemPackageInfoById(std::string_view productId) const
{
    return FindById(gemPackList, productId);
}

} // namespace Pellmark
