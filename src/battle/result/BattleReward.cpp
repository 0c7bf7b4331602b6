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

BattleReward BattleReward::Of(BattleType battleType, bool isWin, int gold, int gem)
{
    if (gold == 0 && gem == 0)
        gold = battleType == BattleType::SuperBoss ? MinimumSuperBossGold : MinimumGold;
    // The consolation belongs to the campaign's own battles, whatever wave the player stands at meanwhile. It comes
    // after the minimum and replaces it too, so that a share of nothing pays no gold.
    if (!isWin && battleType == BattleType::Normal && Manager().CurrentWave().waveType == WaveType::Boss) {
        const int percent = std::max(Remote().GoldPercentBonusBossWave, 0);
        gold = SaturatingCast<int>(SaturatingMultiply(Manager().GetCurrentWaveTotalGold(), percent) / 100);
    }
    return {gold, gem};
}

void BattleReward::Multiply(int factor)
{
    Gold = SaturatingMultiply(Gold, factor);
    Gem = SaturatingMultiply(Gem, factor);
}

} // namespace Pellmark
