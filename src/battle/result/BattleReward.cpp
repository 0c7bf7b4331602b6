#include "battle/result/BattleReward.h"

#include "framework/utils/Saturating.h"
#include "shell/core/GameManager.h"
#include "shell/data/RemoteValues.h"

#include <algorithm>

namespace Pellmark {

namespace {

constexpr int MinimumGold = 5;
constexpr int MinimumSuperBossGold = 50;

} // namespace

BattleReward BattleReward::AtLeastMinimum(BattleType battleType, int gold, int gem)
{
    if (gold == 0 && gem == 0)
        gold = battleType == BattleType::SuperBoss ? MinimumSuperBossGold : MinimumGold;
    return {gold, gem};
}

void BattleReward::ApplyLoss()
{
    if (Manager().CurrentWave().waveType != WaveType::Boss)
        return;
    const int percent = std::max(Remote().GoldPercentBonusBossWave, 0);
    Gold = SaturatingCast<int>(SaturatingMultiply(Manager().GetCurrentWaveTotalGold(), percent) / 100);
}

void BattleReward::Multiply(int factor)
{
    Gold = SaturatingMultiply(Gold, factor);
    Gem = SaturatingMultiply(Gem, factor);
}

} // namespace Pellmark
