/*
 * Puts units into the battle, takes them off again and answers questions about the state of both
 * sides. A unit is taken from its pool, set up, listed under its team and only then started. The
 * two lists hold plain pointers to pooled units, and clearing the field sends those units back and
 * closes the battle. Deaths and exploded castles arrive as events.
 */
#include "battle/controller/BattleController.h"

#include "battle/controller/BattleEvents.h"
#include "battle/controller/EnemySpawner.h"
#include "battle/map/MapController.h"
#include "battle/units/Soldier.h"
#include "battle/units/SoldierPrefabs.h"
#include "framework/utils/Saturating.h"
#include "progression/talents/Talent2Controller.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/profile/PlayerProfile.h"

#include <algorithm>

namespace Pellmark {

namespace {

constexpr std::size_t UsualArmySize = 100;

} // namespace

BattleController& Battle()
{
    // Valid only while the running game has its battle module.
    return *Controller().battleController;
}

BattleController::BattleController(GameController& gameController, GameManager& gameManager)
    : BaseModuleController(gameController, gameManager), spawner(std::make_unique<EnemySpawner>(*this, gameController))
{
    waveEnemyList.reserve(UsualArmySize);
    allySoldierList.reserve(UsualArmySize);
    EventManager::Instance().AddListener(this, &BattleController::OnSoldierDead);
    // The event type is spelled out because the handler takes no argument from which it could be
    // deduced.
    EventManager::Instance().AddListener<CastleExplodedEvent>(this, &BattleController::OnCastleExploded);
}

// Defined here, where EnemySpawner is a complete type, as the unique_ptr needs to delete it.
BattleController::~BattleController() = default;

void BattleController::SpawnAlly(SoldierType soldierType, int soldierLevel)
{
    if (stage != Stage::Open || gameController.State != GameState::InBattle)
        return;
    // The spawner is started by the player's deployment, not by the opening of the field.
    spawner->Start();
    Spawn(TeamType::Player, soldierType, soldierLevel, Map().GetAllySpawnPos());
}

Soldier& BattleController::Spawn(TeamType team, SoldierType type, int level, Vec3 position)
{
    const SoldierUnitData& data = gameManager.SoldierDatas->GetSoldierData(type, level).unitData;
    Soldier& soldier = SoldierPrefabs::Take(type, data, position);
    soldier.SetInfo(level, data, team, type, UnitRank::Regular);
    Enlist(soldier);
    return soldier;
}

void BattleController::Enlist(Soldier& soldier)
{
    (soldier.Team == TeamType::Enemy ? waveEnemyList : allySoldierList).push_back(&soldier);
    // The unit is listed first, so it is already among its side's units when its AI makes its
    // first decision.
    soldier.StartCalculate();
    // The last of the enemy to come may be one that no castle need fear, on a field that the player has lost.
    if (soldier.Team == TeamType::Enemy)
        CheckFieldDecided();
}

void BattleController::RemoveRemainSoldierOnMap()
{
    for (std::vector<Soldier*>* list : {&waveEnemyList, &allySoldierList}) {
        for (Soldier* soldier : *list)
            soldier->SelfDestroy();
        // Emptied only after the loop, as the units must not leave the list while it is being
        // walked.
        list->clear();
    }
    spawner->Close();
    // From here on SpawnAlly does nothing until a field is opened again.
    stage = Stage::Closed;
}

bool BattleController::IsBossWave() const
{
    // The wave type counts in normal battles only; other battle types ignore it.
    return battleType == BattleType::Normal && gameController.waveType == WaveType::Boss;
}

bool BattleController::BossAliveInWave() const
{
    return IsBossWave() &&
           std::ranges::any_of(waveEnemyList, [](const Soldier* boss) { return boss->Info.unitHp > 0; });
}

float BattleController::CalculateAllyCastleHp() const
{
    const float hp = GameConfiguration::GetCastleHp(Profile().AllyCastleLevel);
    if (!Talents().CheckUnlockTalentItem(TalentType::IncreaseHPCastle))
        return hp;
    // The talent is a percentage on top: 200 hit points with a boost of 15 become 230.
    return hp +
           hp * static_cast<float>(Talents().GetTalentBoostPercent(SoldierType::None, TalentIndex::DamageAttack)) / 100;
}

int BattleController::CalculateSoldierCount(std::span<const SoldierInfo> soldiers)
{
    int count = 0;
    for (const SoldierInfo& troop : soldiers)
        count = SaturatingAdd(count, troop.Count);
    return count;
}

} // namespace Pellmark
