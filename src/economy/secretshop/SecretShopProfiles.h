#pragma once

#include "economy/battlechest/BattleChestRewardType.h"
#include "economy/secretshop/SecretShopData.h"
#include "shell/profile/PendingRewards.h"

namespace Pellmark {

/// What every secret shop remembers: whether it has opened, and its countdown.
class BaseSecretShopProfile : public BaseModuleProfile {
public:
    /// Where a shop keeps these.
    struct Keys {
        std::string_view time;
        std::string_view running;
        std::string_view openFirst;
    };

    BaseSecretShopProfile(PlayerProfile& baseProfile, Keys keys) : BaseModuleProfile(baseProfile), keys(keys) {}

    void Load() override;

    /// Opens a closed shop with a new offer and a full countdown. False while the player has won too few waves.
    bool StartSecretShop();
    bool IsRunning() const { return RemainTimeInSecs > 0; }

    virtual void SetTimeDuration() = 0;
    virtual void DrawOffers() = 0;

    bool SecretShopRunning = false;
    int RemainTimeInSecs = 0;
    /// The home button has been tapped, and no longer calls for attention.
    bool IsOpenFirst = false;

protected:
    // Each shop writes its keys in an order of its own.
    void SaveTime();
    void SaveFlags(bool isRunningFirst);

private:
    Keys keys;
};

/// The two phases of secret shop 1: its offer stands, or the next is awaited.
enum class SecretShopType : std::uint8_t { CountDownVideo, CountDown };

constexpr auto EnumNames(SecretShopType)
{
    return std::array{"CountDownVideo", "CountDown"};
}

/// Secret shop 1: a single offer that comes and goes.
class SecretShopProfile : public BaseSecretShopProfile {
public:
    explicit SecretShopProfile(PlayerProfile& baseProfile);

    void Save() override;
    void Load() override;
    void SetTimeDuration() override;
    void DrawOffers() override;

    bool IsOffering() const { return secretShopType == SecretShopType::CountDownVideo; }

    SecretShopType secretShopType = SecretShopType::CountDownVideo;
    SoliderSecretShop soliderSecretShop;
};

/// A shop with three offers in every cycle.
class CyclingShopProfile : public BaseSecretShopProfile {
public:
    static constexpr std::size_t SlotCount = 3;

    using BaseSecretShopProfile::BaseSecretShopProfile;

    void SetTimeDuration() override;

    virtual SoliderSecretShop& Offer(std::size_t slot) = 0;
    virtual Reward RewardOf(std::size_t slot);
    bool IsSoldOut();
};

/// Secret shop 2: three troop offers.
class SercretShop2Profile : public CyclingShopProfile {
public:
    explicit SercretShop2Profile(PlayerProfile& baseProfile);

    void Save() override;
    void Load() override;
    void DrawOffers() override;
    SoliderSecretShop& Offer(std::size_t slot) override { return soliderList.at(slot); }

    std::vector<SoliderSecretShop> soliderList;
};

/// An offer of secret shop 3: its troops, or else gold.
struct SecretShop3Item : SoliderSecretShop {
    BattleChestRewardType ItemRewardType = BattleChestRewardType::Solider;
    int Gold = 0;

    static SecretShop3Item FromJson(const Json& json);
    Json ToJson() const;
};

/// Secret shop 3: two troop offers and one of gold, in any order.
class SecretShop3Profile : public CyclingShopProfile {
public:
    explicit SecretShop3Profile(PlayerProfile& baseProfile);

    void Save() override;
    void Load() override;
    void DrawOffers() override;
    SoliderSecretShop& Offer(std::size_t slot) override { return soliderList.at(slot); }
    Reward RewardOf(std::size_t slot) override;

    /// Brings the gold on offer up to the current wave.
    void UpdateGold();

    /// Empty until the shop opens.
    std::vector<SecretShop3Item> soliderList;
};

} // namespace Pellmark
