/*
 * Fixes the texts that reach the trackers: event names, parameter keys, user property names and
 * recurring values, each group in its own namespace. A call takes its event from one group and its
 * keys from another, so the same text can stand in two groups without a clash. Constant and text
 * differ in places in wording, case or spelling, and only the text is reported: renaming a
 * constant changes nothing in the reports, while editing a text starts a new name there. The
 * constants are views of string literals, so they stay valid for the whole run.
 */
#pragma once

#include <string_view>

/// The names that analytics are reported under. Dashboards depend on them letter for letter.
namespace Vantor::Tracking {

namespace TrackingEvent {
inline constexpr std::string_view Event_Ads_Prompt = "ads_prompt";
inline constexpr std::string_view Event_Ads_Completed = "ads_completed";
inline constexpr std::string_view Event_Ads_Skipped = "ads_skipped";
// The constant says Completed, but the reports show "inter_ads_closed"; look for that text, not
// for the constant's name.
inline constexpr std::string_view Event_Inter_Ads_Completed = "inter_ads_closed";
inline constexpr std::string_view X_Gold = "x_gold";
// Capitals belong to the text here and in "Fight_Pvp1", "Restart_Button", "Skip_Button" and
// "Ads_Inter_Restart"; the other events are all in lower case.
inline constexpr std::string_view Fight_Pvp2 = "Fight_Pvp2";
inline constexpr std::string_view Fight_Pvp1 = "Fight_Pvp1";
inline constexpr std::string_view Event_Open_By_Local_Notification = "local_noti_open";
inline constexpr std::string_view Event_Tutorial = "tutorial_event";
inline constexpr std::string_view Restart_Button = "Restart_Button";
inline constexpr std::string_view Skip_Button = "Skip_Button";
inline constexpr std::string_view Ads_Inter_Restart = "Ads_Inter_Restart";
inline constexpr std::string_view Play_Level = "play_level";
inline constexpr std::string_view Finish_Level = "finish_level";
inline constexpr std::string_view MOVE_TROOP = "move_troop";
inline constexpr std::string_view MERGE_TROOP = "merge_troop";
inline constexpr std::string_view Reach_Level = "reach_level";
inline constexpr std::string_view Unlock_Hunter = "unlock_hunter";
// This text and the next two are shorter than their constants, so they cannot be derived from
// them: INTER_SHOW_START_LEVEL, for one, is "inter_start_level".
inline constexpr std::string_view INTER_ADS_INTERVAL = "inter_interval";
inline constexpr std::string_view INTER_SHOW_START_LEVEL = "inter_start_level";
inline constexpr std::string_view RESET_INTER_TIME_AFTER_REWARD = "reset_inter_after_reward";
// The spelling "solider" is part of the reported name, as in the trade and sell offers below,
// whereas BUY_SOLIDER_CLICK reports "buy_soldier_click". A search of the reports needs both
// spellings.
inline constexpr std::string_view REWARD_SHOW_SELL_SOLIDER = "reward_show_sell_solider";
inline constexpr std::string_view REWARD_SHOW_UPGRADE_TROOP = "reward_show_upgrade_troop";
inline constexpr std::string_view REWARD_SHOW_XGOLD_IN_GAMEOVER = "reward_show_xgold_gameover";
inline constexpr std::string_view REWARD_SHOW_BUY_CARD_IN_HOME = "reward_show_buy_card_home";
// The text leaves out the home that the constant mentions, unlike "reward_show_buy_card_home"
// above it.
inline constexpr std::string_view REWARD_SHOW_UPGRADE_ARMY_IN_HOME = "reward_show_upgrade_army";
inline constexpr std::string_view REWARD_SHOW_BUY_CARD_SELECT = "reward_show_buy_card_select";
inline constexpr std::string_view REWARD_SHOW_FLY_CHEST = "reward_show_fly_chest";
inline constexpr std::string_view REWARD_SHOW_RESET_PVP_PLAYER = "reward_show_reset_pvp_player";
inline constexpr std::string_view REWARD_SHOW_RESET_PVP2_PLAYER = "reward_show_reset_pvp2_player";
inline constexpr std::string_view REWARD_SHOW_REROLL_POPUP = "reward_show_reroll_popup";
inline constexpr std::string_view REWARD_SHOW_TALEN2_POPUP = "reward_show_talent2_popup";
inline constexpr std::string_view REWARD_SHOW_X2_DAILY_REWARD = "reward_show_x2_daily_reward";
inline constexpr std::string_view REWARD_SHOW_SUMMON_SPECIAL = "reward_show_summon_special";
// From here the secret shop rewards drop "show" from the text, so a filter on the prefix
// "reward_show_" misses these three.
inline constexpr std::string_view REWARD_SHOW_SECRET_SHOP = "reward_secret_shop_in_shop";
inline constexpr std::string_view REWARD_SHOW_SECRET_SHOP2_POPUP = "reward_secret_shop2_popup";
inline constexpr std::string_view REWARD_SHOW_SECRET_SHOP3_POPUP = "reward_secret_shop3_popup";
inline constexpr std::string_view REWARD_FREE_UPGRADE_TROOP = "reward_free_upgrade_troop";
inline constexpr std::string_view REWARD_FREE_UPGRADE_TROOP2 = "reward_free_upgrade_troop2";
// The word order differs from the place ShopFreeGold, which is "free_gold_shop"; neither text can
// stand in for the other.
inline constexpr std::string_view REWARD_FREE_SHOP_GOLD = "reward_shop_free_gold";
// One word apart from "reward_show_upgrade_army": this one says update and ends in "popup". They
// are separate events.
inline constexpr std::string_view REWARD_SHOW_UPDATE_ARMY_POPUP = "reward_show_update_army_popup";
inline constexpr std::string_view REWARD_SHOW_UPGRADE_TALENT = "reward_show_upgrade_talent";
inline constexpr std::string_view REWARD_LUCKY_SPIN = "reward_lucky_spin";
inline constexpr std::string_view UPGRADE_ARMY_OFFER = "upgrade_army_offer";
// Written "xgold" without the underscore that X_Gold has in "x_gold", so one prefix does not find
// both.
inline constexpr std::string_view X_GOLD_REMOTE_PERCENT = "xgold_remote_percent";
inline constexpr std::string_view REWARD_UPGRADE_TROOP_MAP = "reward_upgrade_troop_map";
inline constexpr std::string_view REWARD_TRADE_SOLIDER_MAP = "reward_trade_solider_map";
inline constexpr std::string_view SHOW_SELL_SOLIDER_OFFER = "show_sell_solider_offer";
inline constexpr std::string_view SHOW_FLYING_CHEST = "show_flying_chest";
inline constexpr std::string_view SHOW_PVP1_POPUP = "show_pvp1_popup";
inline constexpr std::string_view SHOW_PVP2_POPUP = "show_pvp2_popup";
inline constexpr std::string_view SHOW_X2_DAILY_REWARD_POPUP = "show_x2_daily_reward_popup";
inline constexpr std::string_view SHOW_UPGRADE_TROOP_MAP_OFFER = "show_upgrade_troop_map_offer";
// The constant says UPGRADE_TRADE but the text only "trade", which keeps it apart from the upgrade
// offer on the line before.
inline constexpr std::string_view SHOW_UPGRADE_TRADE_SOLIDER_OFFER = "show_trade_solider_map_offer";
inline constexpr std::string_view SHOW_BUY_CARD_REWARD_OFFER = "show_buy_card_reward_offer";
inline constexpr std::string_view DAILY_REWARD = "daily_reward";
// The same text as RewardAdsPlace::SecretShop. As one is an event and the other a place, they do
// not collide, but a change to either leaves the other as it was.
inline constexpr std::string_view SECRET_SHOP = "secret_shop";
inline constexpr std::string_view SECRET_SHOP2 = "secret_shop2";
inline constexpr std::string_view PVP = "pvp_click";
inline constexpr std::string_view BATTLE_CHEST = "battle_chest_click";
inline constexpr std::string_view SECRET_SHOP3 = "secret_shop3";
inline constexpr std::string_view BUY_SOLIDER_CLICK = "buy_soldier_click";
inline constexpr std::string_view BUY_SLOT_CLICK = "buy_slot_click";
inline constexpr std::string_view SHOP_CLICK = "shop_click";
inline constexpr std::string_view SPECIAL_OFFER_CLICK = "special_offer_click";
inline constexpr std::string_view CONSENT_DIALOG_SHOW = "consent_show";
inline constexpr std::string_view CONSENT_AGREE = "consent_agree";
inline constexpr std::string_view LUCKY_SPIN_HOME_CLICK = "lucky_spin_home_click";
// Reported as a start, not a click; the "click" text belongs to LUCKY_SPIN_HOME_CLICK above.
inline constexpr std::string_view LUCKY_SPIN_CLICK = "lucky_spin_start";
inline constexpr std::string_view PLAY_PVP = "play_pvp";
inline constexpr std::string_view FINISH_PVP = "finish_pvp";
inline constexpr std::string_view PLAY_SUPER_BOSS = "play_super_boss";
inline constexpr std::string_view FINISH_SUPER_BOSS = "finish_super_boss";
inline constexpr std::string_view BUY_SHOP_GEM_TROOP = "buy_shop_gem_troop";
} // namespace TrackingEvent

namespace TrackingParameter {
// The key is reported with exactly this spelling, in constant and text alike; another spelling
// would be a second parameter beside it.
inline constexpr std::string_view Avaiable = "avaiable";
// The only parameter key with capitals.
inline constexpr std::string_view Player_Type = "Player_Type";
inline constexpr std::string_view Click = "click";
inline constexpr std::string_view Wave = "wave";
inline constexpr std::string_view Ads_Place = "ad_position";
inline constexpr std::string_view Ads_Ready = "ads_ready";
inline constexpr std::string_view XGoldType = "xgold_type";
inline constexpr std::string_view X_Times = "x_times";
inline constexpr std::string_view Tree_Slot = "tree_slot";
inline constexpr std::string_view Floor_Id = "floor_id";
inline constexpr std::string_view Manager_State = "manager_state";
inline constexpr std::string_view UnLock_type = "unlock_type";
inline constexpr std::string_view Notification_Id = "noti_id";
inline constexpr std::string_view Level = "level";
inline constexpr std::string_view Result = "result";
inline constexpr std::string_view Hunter = "hunter";
inline constexpr std::string_view Day = "day";
inline constexpr std::string_view LuckyPoint = "lucky_point";
inline constexpr std::string_view Finish_Tut_Step = "finish_tut_step";
inline constexpr std::string_view Ads = "ads";
// The same text as TrackingValue::NORMAL, but a constant of its own: editing one does not carry
// over to the other.
inline constexpr std::string_view Normal = "normal";
inline constexpr std::string_view SPIN_TYPE = "spin_type";
// The text is wider than the constant: "enemy_type" does not mention PvP, just as "troop_type"
// below does not mention the gem shop.
inline constexpr std::string_view PVP_ENEMY_TYPE = "enemy_type";
inline constexpr std::string_view SHOP_GEM_TROOP_TYPE = "troop_type";
} // namespace TrackingParameter

namespace TrackingUserProperty {
// Not to be confused with the event parameter "level": this one describes the player and is sent
// through TrackUserProperty.
inline constexpr std::string_view User_Player_Level = "player_level";
inline constexpr std::string_view Floor_Count = "floor_count";
inline constexpr std::string_view IS_DEVELOPER = "is_developer";
// Set by UserClassificationProfile to the name of the player's class, at the end of each block and
// on a load that finds no stored class.
inline constexpr std::string_view USER_TYPE = "user_type";
} // namespace TrackingUserProperty

namespace TrackingValue {
// Win and Lose are capitalised, while the other values in this group are in lower case.
inline constexpr std::string_view Win = "Win";
inline constexpr std::string_view Lose = "Lose";
inline constexpr std::string_view VIDEO = "video";
inline constexpr std::string_view FREE = "free";
inline constexpr std::string_view NORMAL = "normal";
inline constexpr std::string_view EPIC = "epic";
} // namespace TrackingValue

/// Where a rewarded video was offered: the "ad_position" of "ads_completed".
namespace RewardAdsPlace {
inline constexpr std::string_view XGoldWin = "xgold_win";
inline constexpr std::string_view XGolLose = "xgold_lose";
// These two places end in "_event" although they are values of a parameter, not events.
inline constexpr std::string_view FreeUpgradeTroop = "free_upgrade_troop_event";
inline constexpr std::string_view FreeUpgradeTroop2 = "free_upgrade_troop2_event";
inline constexpr std::string_view SellSolider = "sell_solider";
inline constexpr std::string_view BuyCardPanel = "buy_card_panel";
inline constexpr std::string_view BuyCardClick = "buy_card_click";
inline constexpr std::string_view UpgradeClick = "upgrade_click";
// Compare this text whole: as a prefix, "secret_shop" would also take in "secret_shop_panel" and
// "secret_shop_in_shop".
inline constexpr std::string_view SecretShop = "secret_shop";
inline constexpr std::string_view SecretItem = "secret_item";
inline constexpr std::string_view SecretShopPanel = "secret_shop_panel";
inline constexpr std::string_view SecretShopInShop = "secret_shop_in_shop";
inline constexpr std::string_view ShopFreeGold = "free_gold_shop";
inline constexpr std::string_view LuckySpin = "lucky_spin";
inline constexpr std::string_view SpecialSummon = "special_summon";
inline constexpr std::string_view SpecialSummonX2 = "special_summon_x2";
// Spelt "soldier" here but "solider" in SellSolider above.
inline constexpr std::string_view TradeSoldier = "trade_soldier";
inline constexpr std::string_view PVPPanel = "reset_pvp";
inline constexpr std::string_view PVPPanel2 = "reset_pvp2";
inline constexpr std::string_view TalentPanel = "talent";
inline constexpr std::string_view Talent2Panel = "talent2";
inline constexpr std::string_view RerollPanel = "reroll";
// One word here, while the events write "fly_chest" and "flying_chest".
inline constexpr std::string_view FlyChest = "flychest";
inline constexpr std::string_view UpgradeTroopSummonPanel = "upgrade_troop_summon";
} // namespace RewardAdsPlace

} // namespace Vantor::Tracking
