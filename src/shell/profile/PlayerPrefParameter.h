/*
 * Names the entries under which the game's state is stored, so that loading and saving share one
 * spelling. Each constant is a view of a string literal, which lives for the whole run, so it can
 * be passed and kept by value. The string is what ties a constant to existing saves: a constant
 * can be renamed freely, but a changed string no longer finds the value stored under the old one.
 * No two constants share a string, and a new one must keep it so.
 */
#pragma once

#include <string_view>

/// Every key of the preference store. docs/save-format.md describes their values.
namespace Pellmark::PlayerPrefParameter {

using Key = std::string_view;

// The profile itself
inline constexpr Key LAST_TIME_ONLINE = "last_time_online";
inline constexpr Key SOLDIERS_INFO = "s_i";
inline constexpr Key ALLY_CASTLE_LEVEL = "a_c_l";
inline constexpr Key SHOW_RATE_COUNT = "s_r_c";
inline constexpr Key IS_RATE = "i_r";
inline constexpr Key GOLD = "Gold";
inline constexpr Key GAMELEVEL = "game_level";
inline constexpr Key WAVE_INDEX = "w_i";
inline constexpr Key BUY_ARMY_COUNT = "b_a_c";
inline constexpr Key BUY_SLOT_COUNT = "b_s_c";
inline constexpr Key WAVE_COUNT = "w_c";
// This string begins with that of FINISH_TUT, "f_t", and ends that of CONDITIONAL_TUT_WAVE_INDEX,
// so a text search for one finds the others too.
inline constexpr Key FINISHED_TUT_WAVE_INDEX = "f_t_w";
inline constexpr Key CONDITIONAL_TUT_WAVE_INDEX = "c_f_t_w";
inline constexpr Key GEM = "Gem";
inline constexpr Key SLOT_COUNT = "s_c";
// Holds a JSON list of Reward objects. The member names in Reward::ToJson, such as "Gold" and
// "Troops", belong to the stored format as much as this key does.
inline constexpr Key PENDING_REWARDS = "pending_rewards";

// Sound, reminders and the player's class
inline constexpr Key SOUND = "sound";
inline constexpr Key MUSIC = "music";
inline constexpr Key VIBRATION = "vibration";
inline constexpr Key INSTALL_TIME = "ins_time";
inline constexpr Key USER_CLASS_TYPE = "uc_u_t";
inline constexpr Key USER_CLASS_REMAIN_TIME = "uc_r_t";
inline constexpr Key USER_CLASS_VIDEO_COUNT = "uc_v_c";

// Settings and consent
inline constexpr Key IS_IN_EEA_REGION = "in_eea";
inline constexpr Key CONSENT_GRANTED = "consent_granted";
inline constexpr Key IS_SOUND_CHOSEN = "is_s_r_cf";
inline constexpr Key IS_ON_SOUND = "is_on_sound";

// Army cards
inline constexpr Key NORMAL_SOLIDER_CARD = "n_s_c";
inline constexpr Key VIDEO_SOLIDER_CARD = "v_s_c";
inline constexpr Key UNLOCKED_ARMY_DATA = "u_a_d";

// Talents
inline constexpr Key IS_UNLOCK_TALENT = "i_u_talent";
inline constexpr Key TALENT_OPEN_FIRST = "talent_o_f";
inline constexpr Key TALENT_UNLOCK_LIST = "talent_u_list";
inline constexpr Key TALENT_UNLOCK_INFO = "talent_u_info";
inline constexpr Key TALENT_INFO_LIST = "talent_i_list";
inline constexpr Key TALENT_VIDEO_COUNTDOWN = "talent_v_c_d";
inline constexpr Key TALENT_UPGRADE_COUNT = "talent_u_c";
inline constexpr Key TALENT_UPGRADE_PRICE = "talent_u_P";
// The spelling inside the string is part of the key and has to stay even if the constant is
// renamed.
inline constexpr Key SOLIDER_TALENT_INFO = "solider_t_i";

// Upgrade, trade and summon offers
inline constexpr Key FREE_UPGRADE_POPUP_TO_SHOW = "u_a_f_c";
inline constexpr Key FREE_UPGRADE_REMAINING_TIME = "s_u_a_r_t";
// Differs from the key above only by that one's leading "s_". Mixing them up would make two
// unrelated values overwrite each other.
inline constexpr Key FREE_UPGRADE_NEXT_WAVE = "u_a_r_t";
inline constexpr Key FREE_UPGRADE_SLOT_1 = "f_u_s1_info";
inline constexpr Key FREE_UPGRADE_SLOT_2 = "f_u_s2_info";
inline constexpr Key IS_UNLOCK_VIDEO_UPGRADE = "i_u_vur";
inline constexpr Key TRADE_SOLDIER_SHOW_COUNT = "t_s_s_c";
inline constexpr Key COUNT_WIN = "count_win";
inline constexpr Key COUNT_LOSE = "count_lose";

// The shop and the special offer
inline constexpr Key SPECIAL_OFFER_TYPE = "s_o_type";
inline constexpr Key SPECIAL_OFFER_SHOW_COUNT = "s_o_s_count";
// Does not begin with "s_o_" as the type, count and remaining time do, so the group can't be
// picked out by a common prefix.
inline constexpr Key SPECIAL_OFFER_TIME_DAY = "s_p_o_t_d";
inline constexpr Key SPECIAL_OFFER_REMAINING_TIME = "s_o_r_t";
inline constexpr Key LEVEL_SHOW_OFFER = "l_s_o";
inline constexpr Key FIRST_OFFER_TAKEN = "f_o_s_o";
inline constexpr Key OFFER_1_TAKEN = "i_p_s_o_1";
inline constexpr Key OFFER_2_TAKEN = "i_p_s_o_2";
// Begins with the whole of SPECIAL_OFFER_REMAINING_TIME, "s_o_r_t", so the two must be compared in
// full.
inline constexpr Key SPECIAL_OFFER_RUNNING_TAG = "s_o_r_tag";

// Secret shops
inline constexpr Key SECRET_SHOP_PHASE = "s_c_t";
// The keys of the three shops follow no single pattern and mix upper and lower case, so they can't
// be built from a shop number. Each has to be written out, letter for letter.
inline constexpr Key SECRET_SHOP_TIME = "S_S_Time";
inline constexpr Key SECRET_SHOP_RUNNING = "S_S_Running";
inline constexpr Key SECRET_SHOP_OPEN_FIRST = "i_o_f_s";
inline constexpr Key SECRET_SHOP_OFFER = "s_s_shop";
inline constexpr Key SECRET_SHOP2_TIME = "S_S2_Time";
inline constexpr Key SECRET_SHOP2_OFFERS = "s_s_s_l";
inline constexpr Key SECRET_SHOP2_OPEN_FIRST = "i_o_f_s2";
inline constexpr Key SECRET_SHOP2_RUNNING = "S_S2_Running";
inline constexpr Key SECRET_SHOP3_OFFERS = "s_i_l";
inline constexpr Key SECRET_SHOP3_OPEN_FIRST = "i_o_f_s3";
inline constexpr Key SECRET_SHOP3_RUNNING = "S_S3_Running";
inline constexpr Key SECRET_SHOP3_TIME = "S_S3_Time";

// The battle chest
inline constexpr Key BATTLE_CHEST_CLAIM_INFO = "b_c_c_i";
inline constexpr Key BATTLE_CHEST_RUNNING = "b_c_c_running";
inline constexpr Key BATTLE_CHEST_SHOW_FIRST = "b_c_s_f";
// Stored under this exact spelling; correcting it would lose the season length of existing saves.
inline constexpr Key BATTLE_CHEST_SEASON_DURATION = "seasion_duration";
inline constexpr Key BATTLE_CHEST_REWARD_INDEX = "b_c_r_i";
inline constexpr Key BATTLE_CHEST_SEASON = "b_c_s";
inline constexpr Key BATTLE_CHEST_WINS = "b_c_w_l";
inline constexpr Key BATTLE_CHEST_ENEMIES_IN_WAVE = "t_t_e_w";
inline constexpr Key BATTLE_CHEST_KILLS = "b_c_k_e_n";

// Daily reward, lucky wheel and fly chest
inline constexpr Key DAILY_DAY_REWARD = "d_d_r";
inline constexpr Key CLAIM_DAILY_REWARD = "c_d_r";
inline constexpr Key FINISH_TUT = "f_t";
inline constexpr Key TIME_DAY_REWARD = "t_d_r";
inline constexpr Key SPIN_STATE = "spin_state";
inline constexpr Key IS_COMPLETE_SPIN_TUT = "i_c_s_t";
inline constexpr Key IS_FIRST_SPIN = "i_f_s";
inline constexpr Key SPIN_COUNT = "s_p_c";
inline constexpr Key NEXT_FREE_SPIN_COUNTDOWN = "n_f_cd";
inline constexpr Key REWARDED_SOLDIER_LIST = "r_s_l";
inline constexpr Key IS_FLY_CHEST_UNLOCK = "i_f_c_u";
inline constexpr Key FLY_CHEST_FIRST_SHOW = "fly_c_f_s";

// PvP
inline constexpr Key PVP_PLAYER_INFO_2 = "player_info_pvp2";
// Is the beginning of the key above, and like that one and the next it lacks the "pvp_" prefix
// that the rest of this group has.
inline constexpr Key PVP_PLAYER_INFOS = "player_info";
inline constexpr Key PVP_USER_INFO = "user_info";
inline constexpr Key PVP_IS_UNLOCK = "pvp_i_A";
inline constexpr Key PVP_NEXT_FREE_RESET = "pvp_t_c";
inline constexpr Key PVP_STATE = "pvp_state";
inline constexpr Key PVP_WIN_COUNT = "pvp_win_count";
inline constexpr Key PVP_RESET_COUNT = "pvp_reset_count";
inline constexpr Key PVP_PLAYER_TYPE = "pvp_player_type";

// The super boss
inline constexpr Key SUPER_BOSS_COUNT = "s_boss_c";
inline constexpr Key SUPER_BOSS_STATE = "s_boss_s";
// Extends SUPER_BOSS_COUNT, "s_boss_c", by two characters; the two are separate entries.
inline constexpr Key SUPER_BOSS_COUNT_DOWN = "s_boss_c_d";

} // namespace Pellmark::PlayerPrefParameter
