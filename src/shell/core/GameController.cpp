#include "shell/core/GameController.h"

#include "battle/controller/BattleController.h"
#include "battle/pvp/Pvp2Controller.h"
#include "battle/superboss/SuperBossController.h"
#include "economy/battlechest/BattleChestController.h"
#include "economy/daily/DailyRewardController.h"
#include "economy/flychest/FlyChestController.h"
#include "economy/gemtroops/GemTroopController.h"
#include "economy/secretshop/SecretShop2Controller.h"
#include "economy/specialoffer/SpecialOfferController.h"
#include "engine/scene/Entity.h"
#include "progression/reveal/UnlockNewSoliderPanel.h"
#include "progression/talents/Talent2Controller.h"
#include "progression/trade/TradeSoldierController2.h"
#include "progression/upgrade/FreeUpgradeTroopController.h"
#include "progression/upgrade/VideoUpgradeReplaceController.h"
#include "shell/core/BaseModuleController.h"
#include "shell/core/GameEvents.h"
#include "shell/core/GameManager.h"
#include "shell/core/MapLoader.h"
#include "shell/data/RemoteValues.h"
#include "shell/data/SoldierListData.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace Pellmark {

GameController::GameController(Entity& entity)
    : Singleton(entity), lastingRoutines(entity.Add<Component>()), mapLoader(entity.Add<MapLoader>())
{
}

GameController::~GameController() = default;

template <class T>
T* GameController::Build()
{
    return static_cast<T*>(modules.emplace_back(std::make_unique<T>(*this, Manager())).get());
}

void GameController::Init()
{
    // The variant is chosen once, when the modules are built.
    if (Remote().TradeSolideType == 1)
        tradeSoldierController = Build<TradeSoldierController>();
    else
        tradeSoldierController = Build<TradeSoldierController2>();
    FreeUpgradeTrooopController = Build<FreeUpgradeTroopController>();
    SpecialOffectController = Build<SpecialOfferController>();
    secretShop2Controller = Build<SecretShop2Controller>();
    dailyRewardController = Build<DailyRewardController>();
    battleChestController = Build<BattleChestController>();
    gemTroopController = Build<GemTroopController>();
    battleController = Build<BattleController>();
    superBossController = Build<SuperBossController>();
    TalentTotalController = Build<Talent2Controller>();
    flyChestController = Build<FlyChestController>();
    PvpTotalController = Remote().pvpType != PvpType::Pvp1 ? Build<Pvp2Controller>() : Build<PvpController>();
    videoUpgradeReplaceController = Build<VideoUpgradeReplaceController>();
}

void GameController::OnStart()
{
    SpecialOffectController->CheckSpecialOfferNewDay();
    IsWatchVideoUnlockCard = true;
    State = GameState::PreBattle;
    StartRoutine(dailyRewardController->CoOfferAtStart());
    // Not on this object, whose routines stop when a battle ends.
    lastingRoutines.StartRoutine(PvpTotalController->IeGetLocaltion());
    superBossController->CheckShowSuperBoss();
}

void GameController::NextWave()
{
    if (Profile().PassWave(WaveStep::NextWave))
        Ui().unlockNewSoliderPanel->SetInfo(Profile().SoliderUnlockNew);
}

void GameController::NextLevel()
{
    Profile().LevelUp(1);
    // The battle is fought from the level data, which would otherwise still be the last level's.
    Manager().GetDataLevelCurrent();
    battleController->StartBattle();
}

void GameController::RestartWave()
{
    if (State != GameState::InBattle)
        return;
    EventManager::Instance().Raise(WaveFinishEvent{.winTeam = TeamType::Enemy});
    StopSpawnEnemyCoroutine();
    battleController->RemoveRemainSoldierOnMap();
    State = GameState::PreBattle;
    flyChestController->AddLoseCount();
}

bool GameController::IsAtHome() const
{
    // A decided battle is PreBattle already, but its field stays open until the result screen is left.
    return State == GameState::PreBattle && battleController->CanStartBattle();
}

void GameController::CheckSkipRewardAds()
{
    if (Profile().WaveCount + 1 >= Remote().upgradeTroopStartWave)
        ++RewardSkipCount;
    tradeSoldierController->AddSkip();
}

void GameController::CheckLoadMap(std::string mapName, Callback<> onMapLoaded)
{
    if (Remote().IsChina && mapName == "Map_2")
        mapName = "Map_2_China";
    mapLoader.Request(std::move(mapName), std::move(onMapLoaded));
}

void GameController::CheckLoadLevelMap(Callback<> onMapLoaded)
{
    CheckLoadMap(fmt::format("Map_{0}", Manager().levelData.MapId), std::move(onMapLoaded));
}

bool GameController::IsLoadingMap() const
{
    return mapLoader.IsLoading();
}

float GameController::CalculateTotalWaveTime(const std::vector<EnemyData>& groups) const
{
    float total = 0;
    for (int i = 0; i < static_cast<int>(groups.size()); ++i)
        total += CalculateEnemyGroupWaitSpawnTime(groups, i);
    return total;
}

float GameController::CalculateEnemyGroupWaitSpawnTime(const std::vector<EnemyData>& groups, int index) const
{
    if (index <= 0 || index >= static_cast<int>(groups.size()))
        return 0;
    const EnemyData& before = groups[static_cast<std::size_t>(index - 1)];
    return static_cast<float>(
        std::min(Manager().SoldierDatas->GetSoldierData(before.enemyType, before.levelEnemy).unitCount, 3));
}

} // namespace Pellmark
