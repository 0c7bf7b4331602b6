#pragma once

#include "battle/units/Ranger.h"

namespace Pellmark {

/// The giant of the lair. It stands its ground and fires at whatever of the player's comes into view, and at the castle
/// once it has waited long enough.
class SuperBoss : public Ranger {
public:
    using Ranger::Ranger;

    /// It is ticked with the other ranged units.
    TickKind GetId() const override { return typeid(Ranger); }

    /// Takes effect at its SetInfo.
    void SetAppearance(int newColorId) { colorId = newColorId; }
    /// It steps on to the field as it is, with no march out of a gate.
    void StartCalculate() override;
    /// The player's castle is always in its reach.
    bool isTargetInAttackRange() const override;
    void SelfDestroy() override;

    /// The colour of its scales, from 1 to 5.
    int colorId = 1;

protected:
    void InitAiBehaviour() override;
    void SetAppearance() override;
};

} // namespace Pellmark
