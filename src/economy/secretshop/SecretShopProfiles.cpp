/*
 * Keeps the saved state of the three secret shops: their countdowns, flags and offers. The base
 * class decides when a shop may open and then calls the virtual SetTimeDuration and DrawOffers,
 * through which each shop supplies its own length and offers. Shop 1 holds one offer and a phase,
 * while shops 2 and 3 hold lists that are read by slot. Load subtracts the time spent offline, so
 * a shop can come back with its running flag set and no seconds left.
 */
#include "economy/secretshop/SecretShopProfiles.h"

#include "economy/shop/ShopPackages.h"
#include "engine/core/Log.h"
#include "framework/random/ListExtensions.h"
#include "framework/utils/Saturating.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

using namespace PlayerPrefParameter;

namespace {

/// A damaged offer reads as a single lancer.
template <class Offer>
std::vector<Offer> LoadOffers(std::string_view key)
{
    std::vector<Offer> offers;
    Saved::ReadJson(key, [&](const Json& json) {
        for (const Json& stored : json.Items()) {
            // The entry is added before it is parsed, so a damaged one keeps its default value and
            // the later offers keep their slots.
            Offer& offer = offers.emplace_back();
            Saved::Attempt(key, [&] { offer = stored.Get<Offer>(); });
        }
    });
    // An empty list is not reported, since a shop that has not opened may have no offers. A wrong
    // length is only reported here; the callers bring the list to size.
    if (!offers.empty() && offers.size() != CyclingShopProfile::SlotCount)
        Saved::ReportDamage(key, "expected three offers");
    return offers;
}

int GoldOnOffer()
{
    // The amount is stored as an int, so a larger one is capped instead of wrapping around.
    return SaturatingCast<int>(ShopPackages::FreeGold());
}

} // namespace

void BaseSecretShopProfile::SaveTime()
{
    Saved::SetInt(keys.time, RemainTimeInSecs);
}

void BaseSecretShopProfile::SaveFlags(bool isRunningFirst)
{
    if (isRunningFirst)
        Saved::SetFlag(keys.running, SecretShopRunning);
    Saved::SetFlag(keys.openFirst, IsOpenFirst);
    if (!isRunningFirst)
        Saved::SetFlag(keys.running, SecretShopRunning);
}

void BaseSecretShopProfile::Load()
{
    // A player who has already reached the activation wave counts as having opened the shop, even
    // if the saved flag is not set.
    IsOpenFirst = Saved::Flag(keys.openFirst) || baseProfile.WaveCount >= Config().activeSecretShopWave;
    SecretShopRunning = Saved::Flag(keys.running);
    // 600 seconds saved and 900 spent offline give 0, not -300, and IsRunning is then false.
    RemainTimeInSecs = std::max(0, Saved::Int(keys.time) - baseProfile.OfflineTime);
}

bool BaseSecretShopProfile::StartSecretShop()
{
    // A shop that is already running is refused too, so a caller that wants a new cycle clears
    // SecretShopRunning first.
    if (baseProfile.WaveCount < Config().activeSecretShopWave || SecretShopRunning)
        return false;
    SecretShopRunning = true;
    SetTimeDuration();
    DrawOffers();
    return true;
}

// Secret shop 1

SecretShopProfile::SecretShopProfile(PlayerProfile& baseProfile)
    : BaseSecretShopProfile(baseProfile, {SECRET_SHOP_TIME, SECRET_SHOP_RUNNING, SECRET_SHOP_OPEN_FIRST})
{
}

void SecretShopProfile::Save()
{
    Saved::SetEnum(SECRET_SHOP_PHASE, secretShopType);
    SaveTime();
    SaveFlags(true);
    Saved::SetJson(SECRET_SHOP_OFFER, soliderSecretShop);
}

void SecretShopProfile::Load()
{
    secretShopType = Saved::Enum<SecretShopType>(SECRET_SHOP_PHASE);
    BaseSecretShopProfile::Load();
    // Without a readable offer the shop falls back to two lancers.
    soliderSecretShop = Saved::Record<SoliderSecretShop>(SECRET_SHOP_OFFER, {SoldierType::Lancer, 2});
}

void SecretShopProfile::SetTimeDuration()
{
    // The length follows the current phase, so secretShopType must be set before this is called.
    RemainTimeInSecs = IsOffering() ? Config().durationTime2 : Config().durationTime1;
}

void SecretShopProfile::DrawOffers()
{
    soliderSecretShop = Manager().secretShopData->DrawOffer();
}

// Secret shops 2 and 3

void CyclingShopProfile::SetTimeDuration()
{
    RemainTimeInSecs = Config().durationSecretShop2;
}

Reward CyclingShopProfile::RewardOf(std::size_t slot)
{
    // Offer is virtual, so this serves the lists of both shops. The number of troops is the
    // offer's SoliderLevel.
    return {.troops = {{Offer(slot).soldierType, Offer(slot).SoliderLevel}}};
}

bool CyclingShopProfile::IsSoldOut()
{
    // All three slots must exist: Offer reads with at(), which throws on a shorter list, such as
    // shop 3's before it opens.
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        if (!Offer(slot).IsBought)
            return false;
    }
    return true;
}

SercretShop2Profile::SercretShop2Profile(PlayerProfile& baseProfile)
    : CyclingShopProfile(baseProfile, {SECRET_SHOP2_TIME, SECRET_SHOP2_RUNNING, SECRET_SHOP2_OPEN_FIRST})
{
}

void SercretShop2Profile::Save()
{
    SaveTime();
    Saved::SetJson(SECRET_SHOP2_OFFERS, soliderList);
    SaveFlags(false);
}

void SercretShop2Profile::Load()
{
    CyclingShopProfile::Load();
    soliderList = LoadOffers<SoliderSecretShop>(SECRET_SHOP2_OFFERS);
    // Fills missing slots with single lancers and drops extra ones. DrawOffers relies on this, as
    // it overwrites the entries in place and would draw nothing into an empty list.
    soliderList.resize(SlotCount);
}

void SercretShop2Profile::DrawOffers()
{
    for (SoliderSecretShop& offer : soliderList)
        offer = Manager().secretShopData->DrawOffer();
}

SecretShop3Item SecretShop3Item::FromJson(const Json& json)
{
    const auto type = json["ItemRewardType"].Get<BattleChestRewardType>();
    // Gems are a valid reward type elsewhere but not in this shop, and RewardOf knows only gold
    // and troops.
    json["ItemRewardType"].Expect(type != BattleChestRewardType::Gem, "gold or troops");
    // The troop fields lie in the same object as the other two, and ToJson writes them flat in the
    // same way. They are read for a gold item as well.
    return {json.Get<SoliderSecretShop>(), type, json["Gold"].GetInRange(0, Saved::MaxInt)};
}

Json SecretShop3Item::ToJson() const
{
    std::vector<Json::Member> members = SoliderSecretShop::ToJson().Members();
    members.emplace_back("ItemRewardType", ItemRewardType);
    members.emplace_back("Gold", Gold);
    return Json::Object(members);
}

SecretShop3Profile::SecretShop3Profile(PlayerProfile& baseProfile)
    : CyclingShopProfile(baseProfile, {SECRET_SHOP3_TIME, SECRET_SHOP3_RUNNING, SECRET_SHOP3_OPEN_FIRST})
{
}

void SecretShop3Profile::Save()
{
    Saved::SetJson(SECRET_SHOP3_OFFERS, soliderList);
    SaveFlags(false);
    SaveTime();
}

void SecretShop3Profile::Load()
{
    CyclingShopProfile::Load();
    soliderList = LoadOffers<SecretShop3Item>(SECRET_SHOP3_OFFERS);
    // The flag was read by the base Load just above. A shop that is not running keeps an empty
    // list, while a running one always gets its three slots.
    if (SecretShopRunning)
        soliderList.resize(SlotCount);
}

void SecretShop3Profile::DrawOffers()
{
    soliderList.clear();
    // Stops at two troop offers (2 + 1 is not below 3), which leaves the last slot for gold. The
    // shuffle then hides which slot that was.
    while (soliderList.size() + 1 < SlotCount) {
        soliderList.push_back({Manager().secretShopData->DrawOffer()});
        Log::Info("<color=cyan>=>{}</color>", NameOf(soliderList.back().soldierType));
    }
    soliderList.push_back({{}, BattleChestRewardType::Gold, GoldOnOffer()});
    Shuffle(soliderList);
}

Reward SecretShop3Profile::RewardOf(std::size_t slot)
{
    const SecretShop3Item& item = soliderList.at(slot);
    // A gold item also carries a default lancer in its troop fields, so the type has to be checked
    // before the troops are used.
    if (item.ItemRewardType == BattleChestRewardType::Gold)
        return {.gold = static_cast<std::uint64_t>(item.Gold)};
    return CyclingShopProfile::RewardOf(slot);
}

void SecretShop3Profile::UpdateGold()
{
    for (SecretShop3Item& item : soliderList) {
        if (item.ItemRewardType == BattleChestRewardType::Gold)
            item.Gold = GoldOnOffer();
    }
    // Saved at once, so that the stored offers carry the new amount too.
    Save();
}

} // namespace Pellmark
