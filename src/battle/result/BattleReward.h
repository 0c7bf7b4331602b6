#pragma once

#include "battle/controller/BattleType.h"

namespace Pellmark {

/// What a battle pays.
struct BattleReward {
    /// What was collected, or a small sum of gold when that is nothing. After a lost campaign boss wave the gold is a
    /// share of that wave's worth instead, which may be nothing.
    static BattleReward Of(BattleType battleType, bool isWin, int gold, int gem);

    void Multiply(int factor);

    int Gold = 0;
    int Gem = 0;
};

} // namespace Pellmark
