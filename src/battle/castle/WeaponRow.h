#pragma once

#include "shell/pool/PoolKinds.h"

#include <algorithm>

namespace Pellmark {

/// The turrets of a castle's level: one, two and then three of each kind in turn, from level 2 on.
struct WeaponRow {
    static constexpr int MaxCount = 3;

    static constexpr WeaponRow ForLevel(int castleLevel)
    {
        const int rank = std::clamp(castleLevel, 1, 10) - 2;
        if (rank < 0)
            return {};
        return {static_cast<CastleWeaponType>(1 + rank / MaxCount), 1 + rank % MaxCount};
    }

    /// How far a turret stands from the middle of a rampart of that width.
    constexpr float OffsetOf(int index, float width) const
    {
        return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * width / 2;
    }

    CastleWeaponType type = CastleWeaponType::None;
    int count = 0;
};

} // namespace Pellmark
