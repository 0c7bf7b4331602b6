/*
 * Serves levels by number: an authored level comes back as a copy, and a number past the last is
 * built on demand from one of the last two. That pattern is cloned and taken through growth steps,
 * more of them the higher the index. Nothing is kept between calls, so equal results rest on the
 * fixed seed and an unchanged order of draws.
 */
#include "shell/data/LevelDatabase.h"

#include "framework/random/ListExtensions.h"
#include "shell/data/TableReading.h"

#include <fmt/format.h>

#include <algorithm>

namespace Pellmark {

namespace {

constexpr std::uint64_t GenerationSeed = 234;
constexpr std::size_t KindsRaisedPerStep = 2;
constexpr std::size_t GroupsPerExtraGroup = 10;
constexpr int LowestBossLevel = 2;
constexpr float BossGrowth = 0.2f;

/// Far beyond any army, and far enough below infinity that talent boosts leave it finite.
constexpr float MaxBossHp = 1e30f;

// Steps compound until `limit` holds them: 100 becomes 120, then 144.
float Grown(float value, float limit)
{
    return std::min(value + value * BossGrowth, limit);
}

void StrengthenBoss(BossEnemyData& boss, Random& random)
{
    // Drawn afresh, not raised, so a step can lower a boss's level; only gold and hit points build
    // up.
    boss.levelEnemy = random.Range(LowestBossLevel, MaxUpgradeLevel + 1);
    boss.gold = Grown(boss.gold, LevelData::MaxBossGold);
    boss.hp = Grown(boss.hp, MaxBossHp);
}

/// One step of growth: the bosses of the boss waves strengthen, and `raise` changes the groups of each normal wave.
void Increase(LevelData& level, Random& random, const auto& raise)
{
    for (WaveData& wave : level.WaveList) {
        if (wave.waveType == WaveType::Normal)
            raise(wave.enemyList);
        else if (wave.waveType == WaveType::Boss)
            std::ranges::for_each(wave.bossEnemyList, [&random](BossEnemyData& boss) { StrengthenBoss(boss, random); });
    }
}

} // namespace

LevelDatabase LevelDatabase::FromJson(const Json& json)
{
    const Json files = json["levels"];
    LevelDatabase database{LoadTables<LevelData>(files)};
    // GenerateLevel reaches back to the second-last level.
    files.Expect(database.levels.size() >= 2, "at least two levels");

    int number = 1;
    for (const LevelData& level : database.levels) {
        // GetLevelData finds a level by its place, so place and number have to agree.
        files.Expect(level.Level == number, fmt::format("level {} where level {} is listed", number, level.Level));
        ++number;
    }
    return database;
}

LevelData LevelDatabase::GetLevelData(int levelIndex) const
{
    const int index = std::max(levelIndex, 1) - 1;
    return index < std::ssize(levels) ? levels[static_cast<std::size_t>(index)] : GenerateLevel(index);
}

LevelData LevelDatabase::GenerateLevel(int level) const
{
    Random random(GenerationSeed);

    // Even indices copy the last level, odd ones the level before it. With 60 authored levels,
    // index 61 copies index 58 and takes (61 - 58) / 2 = 1 step; index 63 copies it too and takes
    // 2.
    const int templateIndex = static_cast<int>(levels.size()) - (level % 2 == 0 ? 1 : 2);
    const LevelData& pattern = levels.at(static_cast<std::size_t>(templateIndex));
    std::vector<KindLevel> minLevels = pattern.GetSoldierTypeMinLevel();
    std::vector<SoldierType> kinds;
    kinds.reserve(minLevels.size());
    for (const KindLevel& entry : minLevels)
        kinds.push_back(entry.kind);

    LevelData generated = LevelData::Clone(pattern, level + 1);
    const int steps = (level - templateIndex) / 2;
    for (int step = 0; step < steps; ++step) {
        // Shuffles the order that the previous step left. As the seed is shared, index 63 repeats
        // the step of index 61 before adding its own.
        Shuffle(kinds, random);
        const std::vector<SoldierType> chosenKinds = GetLevelupSoldierList(minLevels, kinds);
        if (chosenKinds.empty())
            IncreaseByHp(generated, random);
        else
            IncreaseByLevel(generated, chosenKinds, random);
    }
    return generated;
}

std::vector<SoldierType> LevelDatabase::GetLevelupSoldierList(std::span<KindLevel> minLevels,
                                                              std::span<const SoldierType> kinds)
{
    std::vector<SoldierType> chosenKinds;
    for (const SoldierType kind : kinds) {
        // The rise is written into the caller's entries, so the next step sees it. Kinds at the
        // limit are passed over, and an empty result sends GenerateLevel to IncreaseByHp.
        const auto entry = std::ranges::find(minLevels, kind, &KindLevel::kind);
        if (entry == minLevels.end() || entry->level >= MaxUpgradeLevel)
            continue;
        ++entry->level;
        chosenKinds.push_back(kind);
        if (chosenKinds.size() == KindsRaisedPerStep)
            break;
    }
    return chosenKinds;
}

void LevelDatabase::IncreaseByLevel(LevelData& level, std::span<const SoldierType> chosenKinds, Random& random)
{
    Increase(level, random, [chosenKinds](std::vector<EnemyData>& groups) {
        // A group already at the limit stays there while others of its kind rise.
        for (EnemyData& group : groups) {
            if (std::ranges::find(chosenKinds, group.enemyType) != chosenKinds.end())
                group.levelEnemy = std::min(group.levelEnemy + 1, MaxUpgradeLevel);
        }
    });
}

void LevelDatabase::IncreaseByHp(LevelData& level, Random& random)
{
    Increase(level, random, [](std::vector<EnemyData>& groups) {
        for (EnemyData& group : groups)
            ++group.levelEnemy;
    });
}

void LevelDatabase::IncreaseByQuantity(LevelData& level, Random& random)
{
    // Positions count within one wave's old list: of 25 groups the 10th and 20th are doubled,
    // which makes 27.
    Increase(level, random, [](std::vector<EnemyData>& groups) {
        std::vector<EnemyData> grown;
        for (std::size_t i = 0; i < groups.size(); ++i)
            grown.insert(grown.end(), (i + 1) % GroupsPerExtraGroup == 0 ? 2 : 1, groups[i]);
        groups = std::move(grown);
    });
}

} // namespace Pellmark
