#pragma once

#include "economy/luckyspin/LuckySpinData.h"
#include "framework/process/CountDownProcess.h"
#include "framework/random/WeightedRandomizer.h"

namespace Pellmark {

/// Which spin is open. The cooldown runs in all but the first.
enum class LuckySpinState : std::uint8_t { FreeSpin, VideoSpin, CoolDown };

constexpr auto EnumNames(LuckySpinState)
{
    return std::array{"FreeSpin", "VideoSpin", "CoolDown"};
}

/// The lucky wheel's rules: a free spin, one for a video, and a cooldown that grows through the day.
class LuckySpinProfile : public BaseModuleProfile {
public:
    explicit LuckySpinProfile(PlayerProfile& baseProfile);

    void Save() override;
    /// Needs the unlock list loaded.
    void Load() override;

    /// Spends the open spin and returns its slot; -1 when none is open.
    int Spin();
    /// The spin that a video was watched for, asked for while the video spin was open. The cooldown may have ended
    /// during the video (on iPhone the game's time runs on under an advert): the free spin that came due stays open.
    int SpinForVideo();
    /// Rebuilds ItemInfoList for the player's wave and army.
    void GetItemInfos();

    void StoreRewardSoldier(SoldierType soldierType, int level);
    void CheckSpawnRewardedSoldier() { rewardedSoldierList.clear(); }

    int SecondsToFreeSpin() const;

    LuckySpinState SpinState = LuckySpinState::FreeSpin;
    /// The player has followed the pointing hand to the wheel.
    bool IsCompleteTut = false;
    CountDownProcess NextSpinCountDown;
    Signal<> CooldownFinishedCallback;
    std::vector<LuckySpinItemInfo> ItemInfoList;

private:
    /// Takes the time away off the saved cooldown, or begins a new day.
    void Init(int nextFreeSpinCountDown);
    void LoadRewardedSoldiers();
    void LaunchCoolDown(std::int64_t seconds);
    void OnCoolDownFinished();

    LuckySpinItemInfo Resolve(const LuckySpinItemData& slot) const;
    SoldierType KindOfTier(int tier) const;

    const LuckySpinData& data;
    WeightedRandomizer<int> randomizer;

    bool isFirstSpin = true;
    /// Free spins taken since the count last restarted.
    int spinCount = 0;
    /// The running cooldown ends at midnight and restarts the count.
    bool isNextDay = false;
    /// A record of every troop prize; nothing is granted from it.
    std::vector<Troops> rewardedSoldierList;

    // The earliest places in the unlock order that the three tiers draw from, fixed for the run.
    int lancerUnlockIndex = 0;
    int archerUnlockIndex = 0;
    int dragonUnlockIndex = 0;
};

} // namespace Pellmark
