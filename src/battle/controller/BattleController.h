#pragma once

#include "battle/controller/BattleType.h"
#include "battle/controller/PlayerType.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "shell/core/BaseModuleController.h"
#include "shell/data/SoldierType.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Pellmark {

class EnemySpawner;
class Soldier;
struct SoldierDeadEvent;
struct SoldierInfo;

/// Starts battles, deploys the player's troops, keeps count of both sides and decides who has won.
class BattleController : public BaseModuleController {
public:
    BattleController(GameController& gameController, GameManager& gameManager);
    ~BattleController() override;

    /// False from a battle's start until its field is cleared, and while a pop-up is on its way to the screen, which
    /// would open over the battle (`UIMainManager::IsPopupOnItsWay`). The starts below do nothing meanwhile, and every
    /// way into a battle asks this first, so that nothing else comes of it either.
    bool CanStartBattle() const;

    /// Fights the current wave.
    void StartBattle();
    /// A PvP fight needs an opponent with troops. A player without any still fights, with the castle alone.
    static bool CanFightPvp(std::span<const SoldierInfo> enemySoldiers);
    /// Fights a copy of that army.
    void StartPvpBattle(PlayerType enemyType, std::span<const SoldierInfo> enemySoldiers);
    void StartSuperBossBattle();

    /// Deploys one of the player's troops; outside a battle it does nothing.
    void SpawnAlly(SoldierType soldierType, int soldierLevel);
    /// Sends a unit of the soldier table into the fight.
    Soldier& Spawn(TeamType team, SoldierType type, int level, Vec3 position);
    /// Lists a unit that has been set up, and sends it into the fight.
    void Enlist(Soldier& soldier);
    /// Returns every unit to its pool, which closes the battle.
    void RemoveRemainSoldierOnMap();

    /// A normal battle whose wave ends with its bosses.
    bool IsBossWave() const;
    bool BossAliveInWave() const;
    bool IsAllAllyDead() const { return remainAllyCount <= 0 && allySoldierList.empty(); }
    float CalculateAllyCastleHp() const;
    static int CalculateSoldierCount(std::span<const SoldierInfo> soldiers);

    /// The living units on the field, oldest first.
    const std::vector<Soldier*>& Allies() const { return allySoldierList; }
    const std::vector<Soldier*>& Enemies() const { return waveEnemyList; }

    /// Of the running battle, or else the last one.
    BattleType battleType = BattleType::Normal;
    int CollectedGold = 0;
    int CollectedGem = 0;
    /// What the lucky meter adds to the damage of this battle.
    float LuckyAttackPercent = 0;
    /// These two include those who have not come on to the field yet.
    int remainEnemyCount = 0;
    int remainAllyCount = 0;

private:
    enum class Stage { Closed, Loading, Open };

    /// The enemy castle's strength in either castle mode. A negative value keeps that of the soldier table.
    struct EnemyCastleSetup {
        float plainHp = 0;
        int level = 0;
        float hp = -1;
        float damage = -1;
    };

    // Starting: BattleStart.cpp
    void PrepareBattle(BattleType type, int enemyCount);
    void OnMapLoadedOnNormalBattle();
    void OnPvpMapLoaded();
    void SetupSuperBossScene();
    void SpawnSuperBoss();
    void OpenField(const EnemyCastleSetup& enemyCastle);

    // Deaths and the result: BattleResult.cpp
    void OnSoldierDead(const SoldierDeadEvent& death);
    void CountEnemyDeath(const Soldier& enemy);
    void CountAllyDeath(const Soldier& ally);
    /// Ends a battle that nothing left on its field, or still to come on to it, could turn.
    void CheckFieldDecided();
    /// An empty field is a win, and so is a fallen super boss. So is a field on which nothing is left or still to be
    /// sent that can fell a castle, when only the player's units stand. When only the enemy's do and the player has
    /// nobody to send, it is a loss, unless the player's castle has turrets: they would shoot the enemy down in the
    /// end, so that is a win at once.
    std::optional<TeamType> FindFieldWinner() const;
    void CameraSlowMotinoRaiseEvent();
    void OnCastleExploded();
    std::optional<TeamType> FindWinner() const;
    /// Finishes a battle that is still being fought, if that finds it decided.
    void FinishIfDecided(std::optional<TeamType> (BattleController::*findWinner)() const);
    void FinishBattle(TeamType winTeam);
    Routine CoShowGameOverPanel(bool isWin);
    bool IsFieldEmpty() const { return waveEnemyList.empty() && allySoldierList.empty(); }

    const std::unique_ptr<EnemySpawner> spawner;
    std::vector<Soldier*> waveEnemyList;
    std::vector<Soldier*> allySoldierList;
    Stage stage = Stage::Closed;
    bool isWinBattleRaised = false;
};

/// The battle module of the running game.
BattleController& Battle();

} // namespace Pellmark
