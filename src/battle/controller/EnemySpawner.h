#pragma once

#include "battle/controller/BattleType.h"
#include "engine/routine/Routine.h"
#include "shell/data/LevelData.h"
#include "shell/profile/SoldierInfo.h"

#include <vector>

namespace Pellmark {

class BattleController;
class GameController;

enum class EnemySpawnState : std::uint8_t { WaitToSpawn, Spawning, SpawnFinished };

/// Sends the other side on to the field: a wave's groups or bosses on their schedule, or a PvP army in random order.
/// Its routines run on the GameController, and so end with the battle.
class EnemySpawner {
public:
    EnemySpawner(BattleController& battle, GameController& host) : battle(battle), host(host) {}

    void SetPvpArmy(std::vector<SoldierInfo> army) { pvpEnemySoldiers = std::move(army); }

    /// Counts the battle's side, and starts spawning it shortly unless Start comes first.
    void WaitToSpawn();
    /// Does nothing once it has started.
    void Start();
    /// Has nothing more to send, once its battle is closed. The super boss's fight never calls WaitToSpawn.
    void Close() { leftToSend = 0; }
    /// Everything of the battle's side has been sent, or nothing is to come.
    bool IsFinished() const { return enemySpawnSate == EnemySpawnState::SpawnFinished; }
    /// The units still to come on to the field, whether their group has started or not.
    int LeftToSend() const { return leftToSend; }

private:
    Routine CoWaitToSpawnEnemy();
    Routine IeSpawnSoliderGroup(WaveData wave);
    Routine CoSpawnEnemyGroup(EnemyData group);
    Routine IeSpawnPvpEnemySoldier();

    int CountToSend() const;
    void SpawnEnemy(SoldierType type, int level, Vec3 position);
    void SpawnBossEnemyGroup(const BossEnemyData& boss);

    BattleController& battle;
    GameController& host;
    EnemySpawnState enemySpawnSate = EnemySpawnState::SpawnFinished;
    RoutineHandle spawnWait;
    int leftToSend = 0;
    /// What is still to come of the opponent's army.
    std::vector<SoldierInfo> pvpEnemySoldiers;
};

} // namespace Pellmark
