#pragma once

#include "engine/core/Random.h"
#include "shell/data/LevelData.h"

#include <span>
#include <vector>

namespace Pellmark {

/// A campaign: its authored levels, and an endless run of harder copies of the last two.
struct LevelDatabase {
    /// At least two, in order.
    std::vector<LevelData> levels;

    /// Reads the list of level files, and each of them.
    static LevelDatabase FromJson(const Json& json);

    /// Levels count from 1; a lower number gives the first.
    LevelData GetLevelData(int levelIndex) const;

    /// Builds the level of a 0-based index past the authored ones. It draws from a generator of its own, seeded alike
    /// for every level, so that an index always gives the same level and the game's other draws stay as they were.
    LevelData GenerateLevel(int level) const;

    /// Picks the first two of `kinds` that can still rise, and counts their rise in `minLevels`.
    static std::vector<SoldierType> GetLevelupSoldierList(std::span<KindLevel> minLevels,
                                                          std::span<const SoldierType> kinds);

    // Each of these makes a level one step harder, and strengthens its bosses with levels drawn from `random`.

    /// Raises the groups of the chosen kinds, up to the highest row of the soldier table.
    static void IncreaseByLevel(LevelData& level, std::span<const SoldierType> chosenKinds, Random& random);
    /// Raises every group without a limit: past the table's end, a level adds hit points.
    static void IncreaseByHp(LevelData& level, Random& random);
    /// Doubles every tenth group.
    static void IncreaseByQuantity(LevelData& level, Random& random);
};

} // namespace Pellmark
