#pragma once

#include "engine/core/Handle.h"
#include "shell/profile/SoldierInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Pellmark {

class BaseModuleProfile;
class BattleChestProfile;
class CardRewardProfile;
class CheckWaveProfile;
class DailyRewardProfile;
class DataRandomizeProfile;
class FlyChestProfile;
class FreeUpgradeTroopProfile;
class LuckySpinProfile;
class PendingRewardsProfile;
class PvpProfile;
class SecretShop3Profile;
class SecretShopProfile;
class SercretShop2Profile;
class SpecialOfferProfile;
class SuperBossProfile;
class TalentProfile;
class TradeSoliderProfile;
class UserClassificationProfile;
class VideoUpgradeReplaceProfile;
struct Reward;

/// How an upgrade was come by.
enum class UpgradeSource {
    /// Raises the price of the next one, and halves the troops.
    Gold,
    /// Halves the troops.
    Free,
    /// Keeps the troops.
    ShopPackage,
};

/// Where the campaign goes from a won wave.
enum class WaveStep {
    /// The next wave of the same level.
    NextWave,
    /// The first wave of the next level, after the last wave of a level.
    NextLevel,
};

/// Everything the player has, and the place where every grant lands. Amounts saturate and never fall below zero.
class PlayerProfile : public Tracked {
public:
    static constexpr int MaxGameLevel = 9999;

    PlayerProfile();
    ~PlayerProfile();

    void Load();
    /// Writes everything, sub-profiles included, in one transaction.
    void Save();

    // Currency

    std::uint64_t Gold() const { return gold; }
    int Gem() const { return gem; }

    /// A negative amount takes away.
    void AddGold(std::int64_t value);
    void AddGem(int value);
    void SpendGold(std::uint64_t price);

    /// These leave the counters alone until the matching Raise, which comes when the flying coins land.
    void AddGoldNoEvent(std::int64_t value);
    void AddGemNoEvent(int value);
    void RaiseGoldEvent() const;
    void RaiseGemEvent() const;

    void Grant(const Reward& reward);

    // The army

    const SoldierInfo& GetSoldier(SoldierType type) const { return SoldierInfoArr[type]; }
    /// The castle's for None.
    int LevelOf(SoldierType type) const;
    int CalculateTotalSoldier() const;
    bool IsSoldierMaxLevel(SoldierType type) const { return LevelOf(type) >= MaxUpgradeLevel; }
    /// More than four kinds are at the top level.
    bool CheckAllSoldierMaxLevel() const;

    void AddSoldier(SoldierType type, int count);
    void ForceUnlockSoldier(SoldierType type);
    /// What every troop reward does: unlocks the kind if need be, then adds to it.
    void GrantSoldier(SoldierType type, int count);

    /// Raises a kind, or the castle for None, and saves.
    void AddUpgrade(SoldierType type, UpgradeSource source, int levelIncreaseNumber = 1);
    /// Upgrades a drawn kind or the castle; false when that cannot be paid for or nothing is left to upgrade.
    bool CheckUpgradeRandomSoldier(bool isFree);
    /// Three levels for all that is below the top level. Returns what rose.
    std::vector<SoldierType> UpgradeAll();

    // Progress

    /// True when this unlocked a kind, which is then SoliderUnlockNew.
    bool AddWaveCount(int value);
    /// Moves the campaign on from a won wave. Returns as AddWaveCount.
    bool PassWave(WaveStep step);
    void LevelUp(int value);
    void AddBuyArmyCount(int value);

    void SetFinishedTutWaveIndex(int waveCount);
    void SetConditionalTutIndex(int index);
    int FinishedTutWaveIndex() const { return finishedTutWaveIndex; }
    int ConditionalTutIndex() const { return conditionalTutIndex; }

    // Prices

    void CalculateArmyPrice();
    void CalculateUpgradePrice();
    /// Both, when what they are reduced by has changed; the buttons are told.
    void CalculatePrices();
    bool CanBuySoldierByGold() const { return gold >= CurrentArmyPrice; }
    bool CanUpgradeSoldierByGold() const { return gold >= CurrentUpgradePrice; }
    bool CanUpgradeSoldierAndCastle() const;

    /// The gold shown for a pack that is worth that many army cards.
    static std::uint64_t GetCoinFollowSummonCardNumber(int summonCardNumber);
    /// Rounds a shown amount of gold up to a tidy one.
    static std::uint64_t RoundNumber(std::uint64_t number);

    // The rate prompt and consent

    bool CheckShowRatePopup() const;
    bool CheckEndWaveInLevel() const;
    static bool IsInEEARegion();

    /// The seconds since the stored time of the last save; 0 when there is none or it is at most ten seconds old.
    static int GetOfflineTime();

    void SetDoubleDamage() { IsDoubleDamage = true; }
    /// A kind and a count as "kind:count", the kind by its number; and back, nothing when the text is not one.
    static std::string PairToStr(SoldierType type, int count);
    static std::optional<std::pair<SoldierType, int>> StrToPair(std::string_view text);
    bool IsFirstOpen() const { return LastOnlineTimeInSecs <= 0; }

    SoldierRoster SoldierInfoArr;
    int AllyCastleLevel = 1;
    int GameLevel = 1;
    /// The current wave inside the level.
    int WaveIndex = 0;
    /// Waves won in all; features and kinds unlock by it.
    int WaveCount = 0;
    int BuyArmyCount = 0;
    int BuySlotCount = 0;
    std::uint64_t CurrentArmyPrice = 0;
    std::uint64_t CurrentUpgradePrice = 0;
    SoldierType SoliderUnlockNew = SoldierType::None;
    int ShowRateCount = 0;
    bool IsRate = false;
    /// Lasts for this run only.
    bool IsDoubleDamage = false;
    int LastOnlineTimeInSecs = 0;
    /// The seconds between the last save and this load, which saved countdowns subtract.
    int OfflineTime = 0;

    // The sub-profiles, in the order they are built.
    CardRewardProfile* cardRewardProfile = nullptr;
    DailyRewardProfile* dailyRewardProfile = nullptr;
    SecretShopProfile* secretShopProfile = nullptr;
    SercretShop2Profile* sercretShop2Profile = nullptr;
    SecretShop3Profile* secretShop3Profile = nullptr;
    FreeUpgradeTroopProfile* freeUpgradeTroopProfile = nullptr;
    SpecialOfferProfile* specialOfferProfile = nullptr;
    TalentProfile* talentProfile = nullptr;
    TradeSoliderProfile* tradeSoliderProfile = nullptr;
    UserClassificationProfile* UserClassifyProfle = nullptr;
    DataRandomizeProfile* RandomProfile = nullptr;
    CheckWaveProfile* checkWaveProfile = nullptr;
    PvpProfile* pvpProfile = nullptr;
    LuckySpinProfile* luckySpinProfile = nullptr;
    BattleChestProfile* BattleChestTotal = nullptr;
    SuperBossProfile* superBossProfile = nullptr;
    FlyChestProfile* flyChestProfile = nullptr;
    VideoUpgradeReplaceProfile* videoUpgradeReplaceProfile = nullptr;
    PendingRewardsProfile* pendingRewards = nullptr;

private:
    template <class T, class... Args>
    T* Build(Args... args);

    void LoadOwnKeys();
    void SaveOwnKeys() const;

    std::vector<std::unique_ptr<BaseModuleProfile>> subProfiles;
    std::unique_ptr<PvpProfile> ownPvpProfile;
    std::uint64_t gold = 0;
    int gem = 0;
    int finishedTutWaveIndex = -1;
    int conditionalTutIndex = 0;
};

/// The profile that the GameManager holds.
PlayerProfile& Profile();

} // namespace Pellmark
