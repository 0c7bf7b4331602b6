/*
 * Works out what packages and the free-gold video are worth at the player's present progress, and
 * credits combos to the profile. Sums and products saturate, so a huge amount stops at the type's
 * limit instead of wrapping.
 */
#include "economy/shop/ShopPackages.h"

#include "economy/shop/ShopConfigData.h"
#include "framework/utils/Saturating.h"
#include "platform/Device.h"
#include "shell/core/GameManager.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark::ShopPackages {

std::int64_t GoldOf(const GoldIapPackageInfo& package)
{
    if (Remote().goldIapType != GoldIapType::SummonCard)
        return package.gold;

    std::uint64_t sum = 0;
    // Prices consecutive cards from the present count on: with BuyArmyCount 10 and
    // summonCardNumber 3 it adds the prices for 10, 11 and 12.
    for (int i = 0; i < package.summonCardNumber; ++i) {
        const int card = SaturatingAdd(Profile().BuyArmyCount, i);
        sum = SaturatingAdd(sum, PlayerProfile::GetCoinFollowSummonCardNumber(card));
    }
    return SaturatingCast<std::int64_t>(PlayerProfile::RoundNumber(sum));
}

std::int64_t FreeGold()
{
    return SaturatingMultiply(Manager().GetCurrentWaveTotalGold(), Manager().ShopData->goldCalculateMultiplier);
}

void GrantCombo(const IapPackageInfo& package)
{
    Profile().AddGoldNoEvent(GoldOf(package));
    for (const ShopCardInfo& card : package.cardStarList)
        Profile().GrantSoldier(card.soldierType, card.star);
}

bool AreOffered()
{
    return !Remote().IsChina || Platform::Device().Kind() != Platform::PlatformKind::IPhone;
}

} // namespace Pellmark::ShopPackages
