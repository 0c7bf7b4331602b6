#pragma once

#include "engine/assets/Json.h"
#include "shell/data/SoldierType.h"

#include <cstdint>
#include <vector>

namespace Pellmark {

/// Where the lucky meter's arrow stopped.
enum class LuckyType : std::uint8_t { Normal, Perfect, Terrible };

constexpr auto EnumNames(LuckyType)
{
    return std::array{"Normal", "Perfect", "Terrible"};
}

/// The game's tuning (data/game.json), and the price, castle and chance rules that several features share.
struct GameConfiguration {
    std::vector<SoldierType> StartSoldierTypeList;
    int startSoldierCount = 0;

    /// Seconds per time unit of the wave records.
    float TimeUnit = 0;
    float meleeAttackRange = 0;
    float meleeDetectEnemyRange = 0;
    float mageSlowTime = 0;
    float mageSlowChancePercent = 0;
    /// Taken off both move speed and attack speed.
    float speedSlowPercent = 0;
    float freezeTime = 0;
    float freezeChancePercent = 0;

    /// Indexed by the number bought so far. Past a list's end the price grows by the factor beside it.
    std::vector<int> ArmyPriceList;
    float xGoldBuyArmy = 0;
    std::vector<int> upgradePriceList;
    float xGoldUpgradeArmy = 0;
    int talentUpgradeGoldDefault = 0;
    float XGoldUpgradeTalent = 0;
    int GemNormalSlotTroop = 0;
    int GemEpicSlotTroop = 0;

    // In seconds. The first two are the free and the video phase of the first secret shop.
    int durationTime1 = 0;
    int durationTime2 = 0;
    int durationSecretShop2 = 0;
    int SpecialOfferDurationInSecs = 0;
    int BattleChestDurationInSecs = 0;
    int talentVideoDurationInSecs = 0;

    // The number of finished waves at which a feature opens, whatever the name says.
    int activeSecretShopWave = 0;
    int WaveShowSellSoliderPopup = 0;
    int WaveOpenBattleChest = 0;
    int LevelUnlockTalent = 0;
    int LuckySpinViewStartWave = 8;
    int ShowPvPIconLevel = 6;
    int PvPUnlockLevel = 25;
    int FlyChestOpenToWave = 15;
    int WaveUnlockVideoUpgrade = 25;

    /// The wave counts from which a secret shop offers one and two more troops during an army upgrade.
    int Segment1 = 0;
    int Segment2n = 0;
    /// A game level.
    int LevelOpenSpecialOffer = 0;
    /// The number of lost waves that brings a special offer.
    int SpecitalOfferLostWaveMaximum = 0;
    /// The slot on which the lucky wheel's first spin lands.
    int firstSpinResult = 2;
    /// The chance of the double-or-single offer after an army card.
    int PercentShow = 0;
    /// The rate prompt is offered until it has been shown more often than this.
    int ShowRateMaximum = 0;
    int pvpRewardGem = 2;

    static GameConfiguration FromJson(const Json& json);

    std::uint64_t GetBuyArmyPrice(int buyCount) const;
    std::uint64_t GetUpgradePrice(int upgradeCount) const;
    /// The last listed army price, grown once.
    float GetPriceBuyArmyEnd() const;

    /// 10, 20, 50, 100 and so on, from level 1.
    static float GetCastleHp(int castleLevel);
    static float GetAttackLuckyPercent(LuckyType luckyType);

    /// Each call is a fresh roll of whether a hit slows, or freezes.
    bool GetSlowChance() const;
    bool GetFreezeChance() const;
};

/// The running game's configuration.
const GameConfiguration& Config();

} // namespace Pellmark
