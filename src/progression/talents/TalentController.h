#pragma once

#include "framework/process/CountDownProcess.h"
#include "progression/talents/TalentProfile.h"
#include "shell/core/BaseModuleController.h"
#include "shell/profile/PendingRewards.h"

namespace Pellmark {

/// The rules of the army-wide talents: when they unlock, what a roll costs and gives, and the wait between videos.
class TalentController : public BaseModuleController {
public:
    TalentController(GameController& gameController, GameManager& gameManager);

    /// True the one time that this opens the talent screen.
    bool CheckUnlockTalent();
    /// Unlocks the talents whose wave has come.
    void CheckUnlockTalentItem();
    bool CheckUnlockTalentItem(TalentType talentType) const { return talentProfile.IsUnlocked(talentType); }
    /// Whether the wave of that entry of the soldiers' unlock order has come.
    bool CheckUnlockTalentItem(int index) const;

    int GetTalentBoostPercent(SoldierType soldierType, TalentIndex talentIndex) const;
    void AddLevel(TalentType talentType) { talentProfile.AddLevel(talentType); }

    // A roll is paid for and drawn when it begins, and its talent is owed until it is finished.

    bool CanRoll() const { return !roll.IsOwed() && !talentProfile.TalentUnlockList.empty(); }
    bool CanAffordRoll() const;
    void BeginGoldRoll();
    void BeginVideoRoll();
    /// Raises the talent that was drawn, and returns it.
    TalentType FinishRoll();

    bool IsVideoAvailable() const { return talentProfile.VideoCountDownTime <= 0; }
    void EndVideoCooldown();

    TalentProfile& talentProfile;
    /// The wait for the next video has begun, ticked or ended.
    Signal<> videoCooldownChanged;

private:
    std::uint64_t UpgradeGoldPrice();
    void DrawTalent();
    void StartVideoCooldown(int seconds);
    void OnCooldownTick(int secondsLeft);

    PendingReward roll;
    CountDownProcessPause videoCooldown;
};

} // namespace Pellmark
