#pragma once

#include "engine/assets/Json.h"
#include "progression/talents/TalentType.h"
#include "shell/data/SoldierType.h"

#include <string>
#include <vector>

namespace Pellmark {

/// One army-wide talent. "Fake" percents are those shown, "real" ones those applied.
struct TalentConfig {
    TalentType talentType = TalentType::Attack;
    /// Text keys.
    std::string Name;
    std::string Description;
    std::string icon;
    /// Percents per level.
    int ShowFake = 0;
    int ShowReal = 0;
    int Rate = 0;
    /// A wave count.
    int LevelUnlock = 0;
    /// None is the castle.
    std::vector<SoldierType> affectedSoldierTypes;

    static TalentConfig FromJson(const Json& json);

    TalentIndex GetTalentIndex() const;
};

/// The army-wide talents (data/talents.json).
struct TalentInfoData {
    EnumArray<TalentType, TalentConfig> TalentConfigs;

    /// `screenWave` is the wave count that opens the talent screen, which must have something to roll by then.
    static TalentInfoData FromJson(const Json& json, int screenWave);

    TalentType RandomTalent(const std::vector<TalentType>& unlocked) const;
};

/// The percents on the reel's cells.
inline constexpr std::array ReelPercents{3, 5, 10, 15};

/// One outcome of the reel.
struct RerollData {
    int Fake = 0;
    int Real = 0;
    int Rate = 0;

    static RerollData FromJson(const Json& json);
};

/// The chances of the soldiers' own talents (data/soldier_talents.json).
struct Talent2InfoData {
    EnumArray<UpdateTalentType, int> UpdateTalentRate{};
    std::vector<RerollData> RerollDatas;

    static Talent2InfoData FromJson(const Json& json);

    UpdateTalentType RandomTalentIndexUpdate() const;
    const RerollData& RandomPercent() const;
};

} // namespace Pellmark
