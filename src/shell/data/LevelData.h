#pragma once

#include "engine/assets/Json.h"
#include "shell/data/SoldierType.h"

#include <compare>
#include <cstdint>
#include <vector>

namespace Pellmark {

/// A Normal wave spawns its groups; the others spawn their bosses.
enum class WaveType : std::uint8_t { Normal, Bonus, Boss };

constexpr auto EnumNames(WaveType)
{
    return std::array{"Normal", "Bonus", "Boss"};
}

/// A group of like enemies that leaves one gate. Gates count from 1, and times are in the configuration's TimeUnit.
struct EnemyData {
    int gateId = 1;
    SoldierType enemyType = SoldierType::None;
    int levelEnemy = 1;
    int count = 0;
    float spawnInterval = 0;
    /// Counted from the start of the group before.
    float waitSpawn = 0;

    static EnemyData FromJson(const Json& json);
    bool operator==(const EnemyData&) const = default;
};

/// One boss. What is not given here comes from the soldier table's row for its kind and level.
struct BossEnemyData {
    int gateId = 1;
    SoldierType enemyType = SoldierType::None;
    int levelEnemy = 1;
    float size = 1;
    float moveSpeed = 0;
    float hp = 0;
    /// Always small enough to be truncated to an int.
    float gold = 0;
    float waitSpawn = 0;
    float atk = 0;
    int gem = 0;

    static BossEnemyData FromJson(const Json& json);
    bool operator==(const BossEnemyData&) const = default;
};

/// One battle of the campaign: the enemy castle and all that comes out of it.
struct WaveData {
    /// In seconds.
    float timeWaitStartWave = 0;
    WaveType waveType = WaveType::Normal;
    float castleHp = 0;
    /// These two count only where castles shoot.
    int caslteLevel = 1;
    int castleAttackDamage = 0;
    /// A boss wave's groups never spawn: they say how many kills its bosses are worth.
    std::vector<EnemyData> enemyList;
    std::vector<BossEnemyData> bossEnemyList;

    static WaveData FromJson(const Json& json);
    bool operator==(const WaveData&) const = default;

    /// A copy with only the list that its type spawns; a Bonus wave keeps neither.
    WaveData Clone() const;
};

/// A kind of enemy and the lowest level at which a level fields it.
struct KindLevel {
    SoldierType kind = SoldierType::None;
    int level = 0;

    bool operator==(const KindLevel&) const = default;
};

/// A run of waves on one map. Levels compare by their number alone.
struct LevelData {
    /// The most gold that one boss yields: it fits an int, and a float holds it exactly.
    static constexpr float MaxBossGold = 2e9f;

    int Level = 0;
    int MapId = 0;
    std::vector<WaveData> WaveList;

    static LevelData FromJson(const Json& json);
    static LevelData Clone(const LevelData& other, int level);

    bool operator==(const LevelData& other) const { return Level == other.Level; }
    std::strong_ordering operator<=>(const LevelData& other) const { return Level <=> other.Level; }

    /// The kinds of all groups, in order of first appearance.
    std::vector<KindLevel> GetSoldierTypeMinLevel() const;

    /// An index past the last wave is logged, and the last wave is counted.
    int GetTotalEnemyCount(int waveIndex) const;
    /// The count that the wave would have if it were of that type.
    int GetTotalEnemyCount(int waveIndex, WaveType waveType) const;
};

} // namespace Pellmark

template <>
struct std::hash<Pellmark::LevelData> {
    std::size_t operator()(const Pellmark::LevelData& level) const { return static_cast<std::size_t>(level.Level); }
};
