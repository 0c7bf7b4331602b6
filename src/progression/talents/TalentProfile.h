#pragma once

#include "progression/talents/TalentReward.h"
#include "shell/data/SoldierType.h"
#include "shell/profile/BaseModuleProfile.h"

#include <vector>

namespace Pellmark {

/// How far one army-wide talent has come. The percents are totals: the one applied and the one shown.
struct TalenInfo {
    TalentType talentType = TalentType::Attack;
    int Level = 1;
    int PercentReal = 0;
    int PercentFake = 0;

    Json ToJson() const;
};

/// A talent that has unlocked since the talent screen was last opened.
struct TalentUnlockInfo {
    TalentType talentType = TalentType::Attack;
    bool IsOpen = false;

    static TalentUnlockInfo FromJson(const Json& json);
    Json ToJson() const;
};

/// A percent as it is applied, and as it is shown.
struct TalentPercent {
    int real = 0;
    int fake = 0;
};

/// One kind's own talents.
struct SoliderTalentInfo {
    SoldierType soliderType = SoldierType::None;
    EnumArray<UpdateTalentType, TalentPercent> stats{};
    /// Upgrades taken.
    int level = 0;
    std::uint64_t goldUpgrade = 0;

    void Raise(UpdateTalentType stat, int real, int fake);
    void LevelUp();

    Json ToJson() const;
};

/// The state of both talent systems: the nine army-wide talents, and the rows of the soldiers' own.
class TalentProfile : public BaseModuleProfile {
public:
    using BaseModuleProfile::BaseModuleProfile;

    void Save() override;
    void Load() override;

    void Grant(const TalentReward& reward);

    bool IsUnlocked(TalentType type) const;
    /// Unlocks a talent, and marks it new for the talent screen.
    void Unlock(TalentType type);
    void AddLevel(TalentType type);
    /// What is left of an army or upgrade price after the GoldReduction talent.
    std::uint64_t ReducePrice(std::uint64_t price) const;

    /// Null for a kind without a row.
    const SoliderTalentInfo* GetTalentInfo(SoldierType soldierType) const;
    /// Raises the applied percent alone, and the level.
    void Add(int index, UpdateTalentType talentType, int value);

    /// The talent screen, of either system, has opened.
    bool IsUnlockTalent = false;
    bool IsOpenFirst = false;

    std::vector<TalentType> TalentUnlockList;
    std::vector<TalentUnlockInfo> talentUnlockInfo;
    EnumArray<TalentType, TalenInfo> TalentInfoList;
    /// Seconds until the next video roll.
    int VideoCountDownTime = 0;
    /// One more than the gold rolls taken.
    int UpgradeCount = 1;
    std::uint64_t PriceUpgradeCurrent = 0;
    /// The percents of TalentInfoList summed by kind, locked talents included. Not saved.
    EnumArray<SoldierType, EnumArray<TalentIndex, int>> TalentBoostDict{};

    std::array<SoliderTalentInfo, SoldierTalentRows> SoliderTalentInfos;

private:
    void LoadUnlocks();
    void LoadLevels();
    void LoadSoldierRows();
    void GetTalentBoostDict();
    void CheckAddToTalentBoostDict(TalentType type, int boostPercent);
    void OnReductionChanged(TalentType type);
};

} // namespace Pellmark
