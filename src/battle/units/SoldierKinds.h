#pragma once

#include "battle/units/MeleeSoldier.h"
#include "battle/units/Ranger.h"

/// The kinds that differ from their family only in their data. A class of its own makes each a group in the tick loop.
namespace Pellmark {

struct Dog : MeleeSoldier {
    using MeleeSoldier::MeleeSoldier;
};

struct Shieldman : MeleeSoldier {
    using MeleeSoldier::MeleeSoldier;
};

struct Walkman : MeleeSoldier {
    using MeleeSoldier::MeleeSoldier;
};

struct Archer : Ranger {
    using Ranger::Ranger;
};

struct Mage : Ranger {
    using Ranger::Ranger;
};

struct Bomber : Ranger {
    using Ranger::Ranger;
};

struct Angel : Ranger {
    using Ranger::Ranger;
};

struct Dragon : Ranger {
    using Ranger::Ranger;
};

struct FrostDragon : Dragon {
    using Dragon::Dragon;
};

} // namespace Pellmark
