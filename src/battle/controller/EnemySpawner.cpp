/*
 * Sends the enemy side on to the field through timed routines. WaitToSpawn counts the units and
 * sets a timer; Start, reached through that timer or called earlier, picks the routine for a wave
 * or for a PvP army. The count in leftToSend goes down as units are sent, and the battle reads it
 * to decide whether anything can still change the outcome, so a new way of sending units must
 * lower it too.
 */
#include "battle/controller/EnemySpawner.h"

#include "battle/controller/BattleController.h"
#include "battle/map/MapController.h"
#include "battle/units/Soldier.h"
#include "battle/units/SoldierPrefabs.h"
#include "engine/core/Random.h"
#include "framework/utils/Saturating.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"

#include <algorithm>

namespace Pellmark {

namespace {

constexpr float SpawnWaitTime = 2;
constexpr float PvpSpawnInterval = 0.5f;

Seconds TimeUnits(float count)
{
    return Seconds(count * Config().TimeUnit);
}

} // namespace

void EnemySpawner::WaitToSpawn()
{
    enemySpawnSate = EnemySpawnState::WaitToSpawn;
    leftToSend = CountToSend();
    spawnWait = host.StartRoutine(CoWaitToSpawnEnemy());
}

// Adds up the troops or groups, so counts of 5, -1 and 3 give 8. The loops that send them skip a
// negative count likewise, which lets leftToSend end at zero.
int EnemySpawner::CountToSend() const
{
    // A count below one sends nobody.
    int count = 0;
    if (battle.battleType == BattleType::Pvp) {
        for (const SoldierInfo& troop : pvpEnemySoldiers)
            count = SaturatingAdd(count, std::max(troop.Count, 0));
        return count;
    }
    // Not the wave's enemy count, which a bonus wave gives as none though it sends its bosses.
    const WaveData& wave = Manager().CurrentWave();
    if (wave.waveType != WaveType::Normal)
        return static_cast<int>(wave.bossEnemyList.size());
    for (const EnemyData& group : wave.enemyList)
        count = SaturatingAdd(count, std::max(group.count, 0));
    return count;
}

Routine EnemySpawner::CoWaitToSpawnEnemy()
{
    co_await Seconds(SpawnWaitTime);
    Start();
}

void EnemySpawner::Start()
{
    spawnWait.Stop();
    if (enemySpawnSate != EnemySpawnState::WaitToSpawn || battle.battleType == BattleType::SuperBoss)
        return;
    enemySpawnSate = EnemySpawnState::Spawning;
    host.StartRoutine(battle.battleType == BattleType::Pvp ? IeSpawnPvpEnemySoldier()
                                                           : IeSpawnSoliderGroup(Manager().CurrentWave()));
}

Routine EnemySpawner::IeSpawnSoliderGroup(WaveData wave)
{
    host.waveType = wave.waveType;
    co_await Seconds(wave.timeWaitStartWave);
    if (wave.waveType == WaveType::Normal) {
        for (const EnemyData& group : wave.enemyList) {
            co_await TimeUnits(group.waitSpawn);
            // Each group runs in a routine of its own, so the next group's wait is measured from
            // this launch and not from this group's last unit. Groups with waits of 2 and 3 start
            // 2 and 5 time units in, and may overlap.
            host.StartRoutine(CoSpawnEnemyGroup(group));
        }
    } else {
        for (const BossEnemyData& boss : wave.bossEnemyList) {
            co_await TimeUnits(boss.waitSpawn);
            // One that fails to spawn is not to come any more either.
            --leftToSend;
            Guarded([&] { SpawnBossEnemyGroup(boss); });
        }
    }
    enemySpawnSate = EnemySpawnState::SpawnFinished;
}

Routine EnemySpawner::CoSpawnEnemyGroup(EnemyData group)
{
    for (int i = 0; i < group.count; ++i) {
        // The first unit comes at once: a count of 3 with an interval of 2 sends units at 0, 2 and
        // 4.
        if (i > 0)
            co_await TimeUnits(group.spawnInterval);
        SpawnEnemy(group.enemyType, group.levelEnemy, Map().GetStartPos(group.gateId));
    }
}

Routine EnemySpawner::IeSpawnPvpEnemySoldier()
{
    while (!pvpEnemySoldiers.empty()) {
        // The draw picks a troop and not a soldier, so a troop of 1 is as likely to come up as a
        // troop of 50.
        const auto troop =
            pvpEnemySoldiers.begin() + Random::Rules().Range(0, static_cast<int>(pvpEnemySoldiers.size()));
        // Kept in a variable because the erase below invalidates troop. A troop that has no
        // soldiers to begin with is dropped without a pause.
        const bool hasSoldiers = troop->Count > 0;
        if (hasSoldiers) {
            SpawnEnemy(troop->Type, troop->Level, Map().GetEnemyRandomPos());
            --troop->Count;
        }
        if (troop->Count < 1)
            pvpEnemySoldiers.erase(troop);
        if (hasSoldiers)
            co_await TimeUnits(PvpSpawnInterval);
    }
    enemySpawnSate = EnemySpawnState::SpawnFinished;
}

void EnemySpawner::SpawnEnemy(SoldierType type, int level, Vec3 position)
{
    --leftToSend;
    battle.Spawn(TeamType::Enemy, type, level, position);
}

void EnemySpawner::SpawnBossEnemyGroup(const BossEnemyData& boss)
{
    const SoldierLevelData& row = Manager().SoldierDatas->GetSoldierData(boss.enemyType, boss.levelEnemy);
    // Starts from a copy of the level row, and replaces only health, damage, speed and rewards
    // with the wave's figures. Attack type, range and the like stay as the row has them.
    SoldierUnitData data = row.unitData;
    data.unitHp = boss.hp;
    data.damage = boss.atk;
    data.moveSpeed = boss.moveSpeed;
    data.gold = SaturatingCast<int>(boss.gold);
    data.gem = boss.gem;

    Soldier& soldier = SoldierPrefabs::Take(boss.enemyType, data, Map().GetStartPos(boss.gateId));
    soldier.SetInfo(row.level, data, TeamType::Enemy, boss.enemyType, UnitRank::Boss);
    soldier.SetAttackRange();
    soldier.SetSize(boss.size);
    battle.Enlist(soldier);
}

} // namespace Pellmark
