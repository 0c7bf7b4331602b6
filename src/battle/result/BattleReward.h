#pragma once

#include "battle/controller/BattleType.h"

namespace Pellmark {

/// What a battle pays.
struct BattleReward {
    /// What was collected, or a small sum when that is nothing.
    static BattleReward AtLeastMinimum(BattleType battleType, int gold, int gem);

    /// While the player is at a boss wave, a loss pays a share of that wave's worth in place of the collected gold.
    void ApplyLoss();
    void Multiply(int factor);

    int Gold = 0;
    int Gem = 0;
};

} // namespace Pellmark
