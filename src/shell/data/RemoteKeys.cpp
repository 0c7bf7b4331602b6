/*
 * Lists every remote key once, tying its name on the service to a field of RemoteValues and to two
 * fallback values. RemoteConfigInitializer hands the in-app defaults to the service, while
 * RemoteConfigManager assigns the initial values and later the service's answers. All of them go
 * through the same `assign` function, so a field is converted in one place only. A new key needs a
 * field in RemoteValues and a row here, and nothing else in the reading code.
 */
#include "shell/data/RemoteKeys.h"

#include "framework/utils/Saturating.h"

namespace Pellmark {

namespace {

// Marks a key for which the service is given no default. Such a key does not keep its initial
// value once it is read: is_lucky_spin_view starts as true, but turns false if the server sent
// nothing for it.
constexpr std::nullopt_t NoDefault = std::nullopt;

/// The service knows flags, texts and 64-bit integers; every number and enumeration is the last of these.
template <class Field>
using Wire = std::conditional_t<std::is_same_v<Field, bool> || std::is_same_v<Field, std::string>, Field, std::int64_t>;

// Field is deduced from the member pointer alone, because Wire hides it in the other two
// parameters. That lets a row give plain literals: for the float field interAdsIntervalTime, 40
// and 30 become 64-bit integers, and `assign` makes floats of them. It also sets the alternative
// of `initial`, which GetAndTrack uses to choose the getter.
template <class Field>
RemoteKey Key(std::string_view name, Field RemoteValues::*field, std::optional<Wire<Field>> inAppDefault,
              Wire<Field> initial)
{
    // Flags and texts are copied as they are. Numbers are first clamped to the range of int, so
    // 3000000000 becomes 2147483647 instead of wrapping, and then cast to the field's type. An
    // enumeration is not checked against its names. A value with the wrong alternative makes
    // std::get throw.
    const auto assign = [field](RemoteValues& values, const Platform::RemoteValue& value) {
        if constexpr (std::is_same_v<Wire<Field>, Field>)
            values.*field = std::get<Field>(value);
        else
            values.*field = static_cast<Field>(SaturatingCast<int>(std::get<std::int64_t>(value)));
    };
    return {name, std::move(inAppDefault), std::move(initial), assign};
}

} // namespace

// Built on the first call and shared from then on, so the reference stays valid for later callers.
// The two values of a row apply at different times: interstitial_interval is 30 until the keys are
// read, and then 40 if the server sent nothing. The place of a row matters as well, since a failed
// read skips the rest of its group. Keep the feature group last, because RemoteConfigManager
// applies the regional overrides only if that group was read in full.
const std::vector<RemoteKeyGroup>& RemoteKeyGroups()
{
    // Each row: the key, its field, the in-app default, the initial value.
    static const std::vector<RemoteKeyGroup> groups{
        {" Ads cannot FETCH REMOTE CONFIG",
         {
             Key("start_level_inter", &RemoteValues::startLevelShowInter, 3, 5),
             Key("reset_inter_time_after_reward", &RemoteValues::resetInterTimeAfterReward, true, true),
             Key("interstitial_interval", &RemoteValues::interAdsIntervalTime, 40, 30),
             Key("is_banner_ads_view", &RemoteValues::isShowBanner, false, true),
             Key("inter_after_reward_time", &RemoteValues::interAfterRewardTime, 50, 30),
             Key("free_user_inter_interval", &RemoteValues::interAdsIntervalFreeUserTime, 30, 30),
             Key("is_inter_when_no_reward", &RemoteValues::isShowInterWhenNoReward, true, true),
         }},
        {"Gameplay cannot FETCH REMOTE CONFIG",
         {
             Key("notification_data", &RemoteValues::notificationType, 1, 1),
             Key("level_data", &RemoteValues::levelDataType, 1, 1),
             Key("soldier_data", &RemoteValues::soldierDataType, 1, 1),
             Key("shop_type", &RemoteValues::shopType, 1, 1),
             Key("is_user_classified", &RemoteValues::IsUserClassifyApplied, false, false),
             Key("user_classify_block_time", &RemoteValues::EvaluationBlockTime, 300, 300),
             Key("user_classify_required_video", &RemoteValues::RequiredVideoAdsPerBlock, 3, 5),
             Key("is_increase_boss_reward", &RemoteValues::IsIncreaseBossReward, false, false),
             Key("is_castle_attack", &RemoteValues::isCastleAttack, false, false),
         }},
        {" Free Upgrade cannot FETCH REMOTE CONFIG",
         {
             Key("is_free_upgrade_view", &RemoteValues::isFreeUpgradeView, true, false),
             Key("free_upgrade_start_wave", &RemoteValues::freeUpgradeStartWave, 24, 0),
             Key("free_upgrade_wave_interval", &RemoteValues::freeUpgradeInterval, 5, 0),
             Key("free_upgrade_duration", &RemoteValues::freeUpgradeDuration, 300, 0),
         }},
        {" UI Features cannot FETCH REMOTE CONFIG",
         {
             Key("free_upgrade_type", &RemoteValues::freeUpgradeType, 0, 0),
             Key("pvp_type", &RemoteValues::pvpType, 0, 0),
             Key("talent_remote_type", &RemoteValues::talentRemoteType, 0, 0),
             Key("sound_config_type", &RemoteValues::soundRemoteType, 0, 0),
             Key("battle_chest_type", &RemoteValues::battleChestType, 1, 0),
             Key("is_show_ios_card", &RemoteValues::IsShowIosCard, false, false),
             Key("is_video_upgrade_army", &RemoteValues::IsVideoUpgradeArmy, false, false),
             Key("is_2x_daily_reward", &RemoteValues::IsX2DailyReward, false, false),
             Key("is_fly_chest_show", &RemoteValues::IsFlyChestShow, false, false),
             Key("is_pvp_view", &RemoteValues::IsPVPView, true, false),
             Key("is_camera_slow_motion", &RemoteValues::IsCameraSlowMotion, true, false),
             Key("gold_iap_type", &RemoteValues::goldIapType, NoDefault, 0),
             Key("is_lucky_spin_view", &RemoteValues::IsLuckySpinView, NoDefault, true),
             Key("is_secret_shop_view", &RemoteValues::IsSecretShopView, false, false),
             Key("is_talent_view", &RemoteValues::IsTalentView, NoDefault, true),
             Key("is_battle_chest_view", &RemoteValues::IsBattleChestView, false, true),
             Key("secret_shop_type", &RemoteValues::SecretType, 2, 1),
             Key("xgold_percent", &RemoteValues::xGoldPercentStr, "60,30,10", "60,30,10"),
             Key("gameover_popup", &RemoteValues::gameoverPopupType, 1, 1),
             Key("is_on_sound", &RemoteValues::isSoundOn, true, true),
             Key("gold_bonus_percent_boss", &RemoteValues::GoldPercentBonusBossWave, 20, 20),
             Key("is_special_offer_view", &RemoteValues::isSpecialOfferView, false, false),
             Key("video_but_effect", &RemoteValues::isVideoButEffect, false, false),
             Key("video_color_button", &RemoteValues::videoButtonColor, 1, 1),
             Key("upgrade_troop_reward_skip", &RemoteValues::skipRewardMaxCount, 3, 3),
             Key("upgrade_troop_start_wave", &RemoteValues::upgradeTroopStartWave, 5, 5),
             Key("is_trade_soldier_view", &RemoteValues::IsTradeSoldierView, true, false),
             Key("trade_soldier_type", &RemoteValues::TradeSolideType, 1, 1),
             Key("tradesolider_open_waves", &RemoteValues::tradeSoliderStartWave, 31, 20),
             Key("lucky_arrow_speed", &RemoteValues::luckyArrowSpeed, 1000, 600),
             Key("is_sell_solider_view", &RemoteValues::IsSellSoliderView, false, true),
             Key("is_not_enough_gold_go_shop", &RemoteValues::isNotEnoughGoldToShop, true, false),
             Key("is_summon_special_view", &RemoteValues::IsSummonSpecialView, true, false),
             Key("is_summon_special", &RemoteValues::IsSummonSpecial, true, false),
             Key("summon_special_number_win", &RemoteValues::NumberWin, 5, 0),
             Key("summon_special_number_lose", &RemoteValues::NumberLose, 5, 0),
             Key("summon_special_star_wave", &RemoteValues::SummonStartWave, 15, 15),
             Key("is_super_boss_view", &RemoteValues::IsSuperBossView, false, false),
             Key("is_china", &RemoteValues::IsChina, false, false),
         }},
    };
    return groups;
}

} // namespace Pellmark
