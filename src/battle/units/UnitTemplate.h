#pragma once

#include "engine/assets/Json.h"
#include "shell/pool/PoolKinds.h"

namespace Pellmark {

/// The build of one kind of unit (data/units.json). Lengths are before the unit's scale.
struct UnitTemplate {
    static UnitTemplate FromJson(const Json& json);

    /// Of the figure alone; the lengths below do not follow it.
    float modelScale = 1;
    /// The box that shots hit. Its width is also how far off an opponent can start a fight.
    float width = 0;
    float height = 0;
    /// The room it takes in a crowd. Flyers take theirs among the walkers, whom they would otherwise hide.
    float radius = 0;
    float shadowRadius = 0;
    /// Where shots aim.
    float targetHeight = 0;
    Vec2 hpBarSize{0};
    /// Walk cycles per attack interval.
    float moveAnimBaseSpeed = 1;

    // For ranged kinds
    ProjectileType projecttileType = ProjectileType::Arrow;
    /// The seconds between two ticks of a beam.
    float fireTime = 1;
};

} // namespace Pellmark
