// The half of PlayerProfile that talks to the preference store: its own keys, and the order of its sub-profiles.

#include "battle/pvp/PvpProfile.h"
#include "battle/superboss/SuperBossProfile.h"
#include "economy/battlechest/BattleChestProfile.h"
#include "economy/daily/DailyRewardProfile.h"
#include "economy/flychest/FlyChestProfile.h"
#include "economy/luckyspin/LuckySpinProfile.h"
#include "economy/secretshop/SecretShopProfiles.h"
#include "economy/specialoffer/SpecialOfferProfile.h"
#include "engine/core/Log.h"
#include "framework/utils/Saturating.h"
#include "framework/utils/TimeUtils.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "progression/recruit/CardRewardProfile.h"
#include "progression/recruit/DataRandomizeProfile.h"
#include "progression/summon/CheckWaveProfile.h"
#include "progression/talents/TalentProfile.h"
#include "progression/trade/TradeSoliderProfile.h"
#include "progression/upgrade/FreeUpgradeTroopProfile.h"
#include "progression/upgrade/VideoUpgradeReplaceProfile.h"
#include "services/userclass/UserClassificationProfile.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PendingRewards.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

using namespace PlayerPrefParameter;

namespace {

// Seconds since the epoch, held to the int range the save uses. A clock past the 32-bit limit in
// 2038 stays at the largest int and doesn't wrap to a negative time.
int Now()
{
    return SaturatingCast<int>(TimeUtils::NowInSeconds());
}

} // namespace

// Creates a sub-profile that refers back to this profile, hands ownership to subProfiles and
// returns a plain pointer for the named member. That pointer stays valid when the list grows,
// since only the unique_ptr moves. The arguments are taken by value, so each sub-profile gets
// copies.
template <class T, class... Args>
T* PlayerProfile::Build(Args... args)
{
    return static_cast<T*>(subProfiles.emplace_back(std::make_unique<T>(*this, args...)).get());
}

// NOLINTBEGIN(cppcoreguidelines-prefer-member-initializer): the sub-profiles load and save in this order
PlayerProfile::PlayerProfile()
{
    cardRewardProfile = Build<CardRewardProfile>();
    dailyRewardProfile = Build<DailyRewardProfile>();
    secretShopProfile = Build<SecretShopProfile>();
    sercretShop2Profile = Build<SercretShop2Profile>();
    secretShop3Profile = Build<SecretShop3Profile>();
    freeUpgradeTroopProfile = Build<FreeUpgradeTroopProfile>();
    specialOfferProfile = Build<SpecialOfferProfile>();
    talentProfile = Build<TalentProfile>();
    tradeSoliderProfile = Build<TradeSoliderProfile>();
    // The three remote values are copied at this moment. One that changes after the profile is
    // built doesn't reach the sub-profile through these arguments.
    UserClassifyProfle = Build<UserClassificationProfile>(Remote().IsUserClassifyApplied, Remote().EvaluationBlockTime,
                                                          Remote().RequiredVideoAdsPerBlock);
    RandomProfile = Build<DataRandomizeProfile>();
    checkWaveProfile = Build<CheckWaveProfile>();
    // Held by its own pointer and not in subProfiles, so code that walks that list does not meet
    // it. Load() and Save() reach it through pvpProfile.
    ownPvpProfile = std::make_unique<PvpProfile>(*this);
    pvpProfile = ownPvpProfile.get();
    luckySpinProfile = Build<LuckySpinProfile>();
    BattleChestTotal = Build<BattleChestProfile>();
    superBossProfile = Build<SuperBossProfile>();
    flyChestProfile = Build<FlyChestProfile>();
    videoUpgradeReplaceProfile = Build<VideoUpgradeReplaceProfile>();
    pendingRewards = Build<PendingRewardsProfile>();
}
// NOLINTEND(cppcoreguidelines-prefer-member-initializer)

PlayerProfile::~PlayerProfile() = default;

// Reads everything back in a fixed order: the time away and the roster, most sub-profiles, the
// profile's own keys, then what has to follow those keys. A new sub-profile needs a line here and
// one in Save(), as neither walks subProfiles.
void PlayerProfile::Load()
{
    // Must be read before anything saves, because SaveOwnKeys() overwrites this stamp with the
    // current time.
    LastOnlineTimeInSecs = Saved::TimeStamp(LAST_TIME_ONLINE);
    // A clock that was set back gives a negative difference, which counts as no time away.
    OfflineTime = std::max(0, Now() - LastOnlineTimeInSecs);
    SoldierInfoArr = LoadRoster();

    Log::Info("Load saving player data");
    dailyRewardProfile->Load();
    cardRewardProfile->Load();
    secretShopProfile->Load();
    sercretShop2Profile->Load();
    secretShop3Profile->Load();
    freeUpgradeTroopProfile->Load();
    specialOfferProfile->Load();
    talentProfile->Load();
    pvpProfile->Load();
    superBossProfile->Load();
    tradeSoliderProfile->Load();
    flyChestProfile->Load();
    videoUpgradeReplaceProfile->Load();
    checkWaveProfile->Load();

    // Comes before the price calculations, so they don't run on counts and levels that this call
    // is about to replace.
    LoadOwnKeys();

    UserClassifyProfle->Load();
    CalculateArmyPrice();
    CalculateUpgradePrice();
    RandomProfile->Load();
    luckySpinProfile->Load();
    BattleChestTotal->Load();
    pendingRewards->Load();
}

// Writes the sub-profiles, then the profile's own keys, and flushes once at the end so that one
// flush covers them all.
void PlayerProfile::Save()
{
    Log::Info("______Start saving player data");
    cardRewardProfile->Save();
    dailyRewardProfile->Save();
    secretShopProfile->Save();
    sercretShop2Profile->Save();
    secretShop3Profile->Save();
    freeUpgradeTroopProfile->Save();
    specialOfferProfile->Save();
    talentProfile->Save();
    tradeSoliderProfile->Save();
    UserClassifyProfle->Save();
    RandomProfile->Save();
    luckySpinProfile->Save();
    checkWaveProfile->Save();
    pvpProfile->Save();
    superBossProfile->Save();
    BattleChestTotal->Save();
    flyChestProfile->Save();
    videoUpgradeReplaceProfile->Save();
    pendingRewards->Save();

    SaveOwnKeys();
    Platform::Preferences().Flush();
    Log::Info("______Finish saving player data");
}

void PlayerProfile::LoadOwnKeys()
{
    // The arguments after the key are the default, the minimum and the maximum. A stored level of
    // 0 becomes 1, and one of 250 becomes 99.
    AllyCastleLevel = Saved::Int(ALLY_CASTLE_LEVEL, 1, 1, SoldierInfo::MaxLevel);
    ShowRateCount = Saved::Int(SHOW_RATE_COUNT);
    IsRate = Saved::Flag(IS_RATE);
    gold = Saved::Amount(GOLD);
    // Raised as soon as gold is known. The fields below still hold their earlier values at this
    // point, so a handler should rely on the gold alone.
    RaiseGoldEvent();
    GameLevel = Saved::Int(GAMELEVEL, 1, 1, MaxGameLevel);
    WaveIndex = Saved::Int(WAVE_INDEX);
    BuyArmyCount = Saved::Int(BUY_ARMY_COUNT);
    BuySlotCount = Saved::Int(BUY_SLOT_COUNT);
    WaveCount = Saved::Int(WAVE_COUNT);
    // Here -1 is both the default and the lowest value allowed. With the usual minimum of 0, a
    // stored -1 would be reported as damage and raised to 0.
    finishedTutWaveIndex = Saved::Int(FINISHED_TUT_WAVE_INDEX, -1, -1);
    conditionalTutIndex = Saved::Int(CONDITIONAL_TUT_WAVE_INDEX);
    // The limit is raised to the whole int range, so a balance above MaxCount is not cut to
    // 1,000,000,000.
    gem = Saved::Int(GEM, 0, 0, Saved::MaxInt);
}

// Leaves out the two tutorial indexes, which their setters store at the moment they change.
void PlayerProfile::SaveOwnKeys() const
{
    Saved::SetInt(GEM, gem);
    Saved::SetInt(ALLY_CASTLE_LEVEL, AllyCastleLevel);
    // Gold is a 64-bit amount and would not fit an int preference, so it is stored as digits,
    // which Saved::Amount() parses again.
    Saved::SetText(GOLD, std::to_string(gold));
    Saved::SetInt(GAMELEVEL, GameLevel);
    Saved::SetInt(SLOT_COUNT, 0);
    Saved::SetInt(WAVE_INDEX, WaveIndex);
    Saved::SetInt(BUY_ARMY_COUNT, BuyArmyCount);
    Saved::SetInt(BUY_SLOT_COUNT, BuySlotCount);
    Saved::SetInt(WAVE_COUNT, WaveCount);
    // Starts the next absence: Load() and GetOfflineTime() both measure from this stamp.
    Saved::SetInt(LAST_TIME_ONLINE, Now());
    Saved::SetInt(SHOW_RATE_COUNT, ShowRateCount);
    Saved::SetFlag(IS_RATE, IsRate);
    SaveRoster(SoldierInfoArr);
}

// Stores the index at once, without waiting for Save(), which doesn't write this key. The flush is
// still left to Save().
void PlayerProfile::SetFinishedTutWaveIndex(int waveCount)
{
    finishedTutWaveIndex = waveCount;
    Saved::SetInt(FINISHED_TUT_WAVE_INDEX, waveCount);
}

void PlayerProfile::SetConditionalTutIndex(int index)
{
    conditionalTutIndex = index;
    Saved::SetInt(CONDITIONAL_TUT_WAVE_INDEX, index);
}

// Reads the store on each call and needs no profile object. Until the flag has been stored the
// answer is false.
bool PlayerProfile::IsInEEARegion()
{
    return Saved::Flag(IS_IN_EEA_REGION);
}

// Measures from the stored stamp and not from LastOnlineTimeInSecs, so after a save it counts from
// that save.
int PlayerProfile::GetOfflineTime()
{
    const int lastOnline = Saved::TimeStamp(LAST_TIME_ONLINE);
    const int away = Now() - lastOnline;
    // Zero without a stamp, and for absences of up to ten seconds: with a stamp of 1000, a clock
    // at 1010 gives 0 and one at 1011 gives 11. A clock set back gives 0 too.
    return lastOnline > 0 && away > 10 ? away : 0;
}

} // namespace Pellmark
