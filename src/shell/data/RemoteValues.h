#pragma once

#include <string>

namespace Pellmark {

// These hold whatever number the server sent, so their readers allow for values that have no name.
enum class FreeUpgradeType { FreeUpgrade1, FreeUpgrade2 };
enum class PvpType { Pvp1, Pvp2 };
enum class TalentRemoteType { Talent1, Talent2 };
enum class SoundRemoteType { Sound1, Sound2 };
enum class BattleChestType { BattleChest1, BattleChest2 };
enum class GoldIapType { Default, SummonCard };
enum class VideoColorButton { Yellow = 1, Blue = 2 };

/// The switches and numbers that can be changed without a new build.
/// RemoteKeys.cpp gives each its key, its in-app default and its initial value.
struct RemoteValues {
    // Adverts
    int startLevelShowInter{};
    bool resetInterTimeAfterReward{};
    float interAdsIntervalTime{};
    bool isShowBanner{};
    float interAfterRewardTime{};
    float interAdsIntervalFreeUserTime{};
    bool isShowInterWhenNoReward{};

    // Gameplay; the table choices count from 1
    int notificationType{};
    int levelDataType{};
    int soldierDataType{};
    int shopType{};
    bool IsUserClassifyApplied{};
    int EvaluationBlockTime{};
    int RequiredVideoAdsPerBlock{};
    bool IsIncreaseBossReward{};
    bool isCastleAttack{};
    static constexpr int shopDataType = 1;

    // The free upgrade
    bool isFreeUpgradeView{};
    int freeUpgradeStartWave{};
    int freeUpgradeInterval{};
    int freeUpgradeDuration{};

    // Features
    FreeUpgradeType freeUpgradeType{};
    PvpType pvpType{};
    TalentRemoteType talentRemoteType{};
    SoundRemoteType soundRemoteType{};
    BattleChestType battleChestType{};
    bool IsShowIosCard{};
    bool IsVideoUpgradeArmy{};
    bool IsX2DailyReward{};
    bool IsFlyChestShow{};
    bool IsPVPView{};
    bool IsCameraSlowMotion{};
    GoldIapType goldIapType{};
    bool IsLuckySpinView{};
    bool IsSecretShopView{};
    bool IsTalentView{};
    bool IsBattleChestView{};
    int SecretType{};
    std::string xGoldPercentStr;
    int gameoverPopupType{};
    bool isSoundOn{};
    int GoldPercentBonusBossWave{};
    bool isSpecialOfferView{};
    bool isVideoButEffect{};
    VideoColorButton videoButtonColor{};
    int skipRewardMaxCount{};
    int upgradeTroopStartWave{};
    bool IsTradeSoldierView{};
    int TradeSolideType{};
    int tradeSoliderStartWave{};
    int luckyArrowSpeed{};
    bool IsSellSoliderView{};
    bool isNotEnoughGoldToShop{};
    bool IsSummonSpecialView{};
    bool IsSummonSpecial{};
    int NumberWin{};
    int NumberLose{};
    int SummonStartWave{};
    bool IsSuperBossView{};
    /// The regional build: its language, map, dragon, sounds and shop.
    bool IsChina{};
};

/// The values that the RemoteConfigManager holds.
const RemoteValues& Remote();

} // namespace Pellmark
