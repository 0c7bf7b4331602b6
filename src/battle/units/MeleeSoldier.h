#pragma once

#include "battle/units/Soldier.h"

namespace Pellmark {

/// A unit that strikes its target itself.
class MeleeSoldier : public Soldier {
public:
    using Soldier::Soldier;

    void CauseDamage();

private:
    void OnAttackEvent() override { CauseDamage(); }
};

} // namespace Pellmark
