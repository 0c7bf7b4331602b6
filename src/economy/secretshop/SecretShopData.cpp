/*
 * Reads the secret shops' offers and draw weights, and picks an offer's kind at random among those
 * the player has unlocked. The ranges are checked on reading, so the drawing code uses the table
 * without checks of its own.
 */
#include "economy/secretshop/SecretShopData.h"

#include "progression/recruit/DataRandomizeProfile.h"
#include "shell/data/GameConfiguration.h"
#include "shell/data/TableReading.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark {

SoliderSecretShop SoliderSecretShop::FromJson(const Json& json)
{
    return {ReadKind(json["SoldierType"]), json["SoliderLevel"].GetInRange(1, SoldierInfo::MaxCount),
            json.GetOr("IsBought", false)};
}

Json SoliderSecretShop::ToJson() const
{
    return Json::Object({{"SoldierType", soldierType}, {"SoliderLevel", SoliderLevel}, {"IsBought", IsBought}});
}

void SoliderSecretShop::AddTroops(int count)
{
    // The clamp works at both ends: 1 troop with -2 added stays at 1.
    SoliderLevel = std::clamp(SoliderLevel + count, 1, SoldierInfo::MaxCount);
}

SecretShopData SecretShopData::FromJson(const Json& json)
{
    SecretShopData data;
    for (const Json& rate : FilledItems(json["SoliderRate"]))
        data.SoliderRate.push_back(ReadNotNegative<int>(rate));
    // With one kind unlocked, GetRandomSolider adds only this weight, and a zero would leave
    // nothing to draw.
    json["SoliderRate"].Expect(data.SoliderRate.front() > 0, "a first weight above zero, as it may be the only one");
    for (const SoldierType kind : SoldierKinds)
        data.soliderLevelDict[kind] = MemberOfKind(json["soliderLevelDict"], kind).GetInRange(1, SoldierInfo::MaxCount);
    return data;
}

SoldierType SecretShopData::GetRandomSolider() const
{
    const std::vector<SoldierType>& unlocked = Profile().RandomProfile->SoliderUnlockList();
    WeightedRandomizer<SoldierType> cardRandomizer;
    // Weights pair with kinds by position, up to the shorter list: with 5 kinds unlocked and 3
    // weights, the last 2 kinds are not drawn.
    for (std::size_t i = 0; i < std::min(unlocked.size(), SoliderRate.size()); ++i)
        cardRandomizer.AddOrUpdateValue(unlocked[i], SoliderRate[i]);
    return cardRandomizer.GetRandom();
}

int ArmyUpgradeBonus()
{
    // The larger bonus is tested first, as a wave count that reaches Segment2n may have passed
    // Segment1 too.
    if (Profile().WaveCount >= Config().Segment2n)
        return 2;
    return Profile().WaveCount >= Config().Segment1 ? 1 : 0;
}

} // namespace Pellmark
