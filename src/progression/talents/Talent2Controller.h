#pragma once

#include "progression/talents/TalentController.h"

namespace Pellmark {

/// The percents that talents add to a unit or a castle.
struct TalentBoost {
    int damage = 0;
    int attackSpeed = 0;
    int hp = 0;
};

/// The one talent module: the army-wide talents, and the soldiers' own, which go by the index of their row.
class Talent2Controller : public TalentController {
public:
    using TalentController::TalentController;

    /// From whichever system the remote values choose. None is the castle.
    TalentBoost GetBoost(SoldierType soldierType) const;

    bool CheckShowTalent() const { return talentProfile.IsUnlockTalent; }

    TalentPercent GetPercent(int index, UpdateTalentType stat) const { return Row(index).stats[stat]; }
    int GetLevel(int index) const { return Row(index).level; }
    std::uint64_t GetGoldUpgrade(int index) const { return Row(index).goldUpgrade; }
    bool CheckEnoughtGold(int index) const;
    /// Takes the row's price, which then triples.
    void UpdateGold(int index);

private:
    SoliderTalentInfo& Row(int index) const { return talentProfile.SoliderTalentInfos.at(index); }
};

/// The module that the GameController holds.
Talent2Controller& Talents();

} // namespace Pellmark
