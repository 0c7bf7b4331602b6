/*
 * Reads levels, their waves and their enemies from JSON, copies levels under a new number and
 * counts what a wave holds. Parsing goes from level to wave to enemy group or boss, with limits
 * applied to the numbers on the way. The counting methods first settle on a valid wave and then
 * count it according to a wave type, either its own or one that the caller names.
 */
#include "shell/data/LevelData.h"

#include "engine/core/Log.h"
#include "framework/utils/Saturating.h"
#include "shell/data/TableReading.h"

#include <algorithm>

namespace Pellmark {

namespace {

/// Level 0 reads as level 1.
int ReadLevel(const Json& json)
{
    return std::max(ReadNotNegative<int>(json), 1);
}

// Clamps the index after logging it: with 10 waves, 12 gives wave 9 and -3 gives wave 0. On a
// level without waves the index ends up as 0 and at() throws std::out_of_range.
const WaveData& WaveAt(const LevelData& level, int waveIndex)
{
    const int waveCount = static_cast<int>(level.WaveList.size());
    if (waveIndex < 0 || waveIndex >= waveCount)
        Log::Error("WaveIndex = {} : curLevel waveCount = {}", waveIndex, waveCount);
    return level.WaveList.at(static_cast<std::size_t>(std::max(std::min(waveIndex, waveCount - 1), 0)));
}

// For a wave with groups of 5 and 7 and one boss, Normal gives 12, Boss gives 1 and Bonus gives 0.
int CountEnemies(const WaveData& wave, WaveType countAs)
{
    if (countAs == WaveType::Boss)
        return static_cast<int>(wave.bossEnemyList.size());

    int total = 0;
    if (countAs == WaveType::Normal) {
        // Each group's count may be any positive int, so the sum saturates instead of overflowing.
        for (const EnemyData& group : wave.enemyList)
            total = SaturatingAdd(total, group.count);
    }
    return total;
}

} // namespace

EnemyData EnemyData::FromJson(const Json& json)
{
    return {
        .gateId = json["gateId"].GetPositive<int>(),
        .enemyType = ReadKind(json["enemyType"]),
        .levelEnemy = ReadLevel(json["levelEnemy"]),
        .count = json["count"].GetPositive<int>(),
        .spawnInterval = ReadNotNegative<float>(json["spawnInterval"]),
        .waitSpawn = ReadNotNegative<float>(json["waitSpawn"]),
    };
}

// The upper limit on gold is what lets other code truncate it to an int without overflow.
BossEnemyData BossEnemyData::FromJson(const Json& json)
{
    return {
        .gateId = json["gateId"].GetPositive<int>(),
        .enemyType = ReadKind(json["enemyType"]),
        .levelEnemy = ReadLevel(json["levelEnemy"]),
        .size = json["size"].GetPositive<float>(),
        .moveSpeed = json["moveSpeed"].GetPositive<float>(),
        .hp = json["hp"].GetPositive<float>(),
        .gold = json["gold"].GetInRange(0.0f, LevelData::MaxBossGold),
        .waitSpawn = ReadNotNegative<float>(json["waitSpawn"]),
        .atk = json["atk"].GetPositive<float>(),
        .gem = ReadNotNegative<int>(json["gem"]),
    };
}

// Both lists are kept whatever the wave type is; only Clone drops the one that does not spawn.
WaveData WaveData::FromJson(const Json& json)
{
    return {
        .timeWaitStartWave = ReadNotNegative<float>(json["timeWaitStartWave"]),
        .waveType = json["waveType"].Get<WaveType>(),
        .castleHp = ReadNotNegative<float>(json["castleHp"]),
        .caslteLevel = ReadLevel(json["caslteLevel"]),
        .castleAttackDamage = ReadNotNegative<int>(json["castleAttackDamage"]),
        .enemyList = json.GetOr<std::vector<EnemyData>>("enemyList", {}),
        .bossEnemyList = json.GetOr<std::vector<BossEnemyData>>("bossEnemyList", {}),
    };
}

// Since a Boss wave loses its groups here, counting the copy as Normal gives 0, while the source
// still gives the sum of its groups.
WaveData WaveData::Clone() const
{
    WaveData copy = *this;
    if (waveType != WaveType::Normal)
        copy.enemyList.clear();
    if (waveType != WaveType::Boss)
        copy.bossEnemyList.clear();
    return copy;
}

LevelData LevelData::FromJson(const Json& json)
{
    LevelData level{.Level = json["Level"].GetPositive<int>(), .MapId = json["MapId"].GetPositive<int>()};
    for (const Json& wave : FilledItems(json["WaveList"]))
        level.WaveList.push_back(wave.Get<WaveData>());
    return level;
}

// Takes the map and waves from the source but the number from the caller. As levels compare by
// number, a copy with a new number is not equal to its source.
LevelData LevelData::Clone(const LevelData& other, int level)
{
    LevelData copy{.Level = level, .MapId = other.MapId};
    for (const WaveData& wave : other.WaveList)
        copy.WaveList.push_back(wave.Clone());
    return copy;
}

// Looks at the groups of all waves, Boss waves included, but not at the bosses themselves. A kind
// met at levels 3, 5 and 2 is listed once, with level 2, at the place where it first appeared.
std::vector<KindLevel> LevelData::GetSoldierTypeMinLevel() const
{
    std::vector<KindLevel> minLevels;
    for (const WaveData& wave : WaveList) {
        for (const EnemyData& group : wave.enemyList) {
            const auto known = std::ranges::find(minLevels, group.enemyType, &KindLevel::kind);
            if (known == minLevels.end())
                minLevels.push_back({group.enemyType, group.levelEnemy});
            else
                known->level = std::min(known->level, group.levelEnemy);
        }
    }
    return minLevels;
}

int LevelData::GetTotalEnemyCount(int waveIndex) const
{
    const WaveData& wave = WaveAt(*this, waveIndex);
    return CountEnemies(wave, wave.waveType);
}

// Asking for Normal on a Boss wave counts its groups, which the one-argument form would ignore.
int LevelData::GetTotalEnemyCount(int waveIndex, WaveType waveType) const
{
    return CountEnemies(WaveAt(*this, waveIndex), waveType);
}

} // namespace Pellmark
