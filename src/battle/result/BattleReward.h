#pragma once

#include "battle/controller/BattleType.h"

namespace Pellmark {

/// What a battle pays.
struct BattleReward {
    /// What was collected, or after a lost campaign boss wave a share of that wave's worth in place of the gold; and a
    /// small sum when that comes to nothing.
    static BattleReward Of(BattleType battleType, bool isWin, int gold, int gem);

    void Multiply(int factor);

    int Gold = 0;
    int Gem = 0;
};

} // namespace Pellmark
