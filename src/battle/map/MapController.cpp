/*
 * Sets up a battle map's castles, cameras and walkable ground from its MapData, and hands out
 * spawn points. The cameras start disabled and are disabled again on going home, so other code has
 * to enable the one it wants. StartWave gives the castles their strength, but leaves the enemy's
 * alone in a super-boss battle.
 */
#include "battle/map/MapController.h"

#include "battle/castle/Castle.h"
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "framework/events/EventManager.h"
#include "framework/utils/DeviceUtils.h"
#include "shell/camera/CameraController.h"

#include <algorithm>

namespace Pellmark {

namespace {

VirtualCamera& AddCamera(Entity& map, std::string name, const CameraView& view)
{
    VirtualCamera& camera = map.CreateChild(std::move(name)).Add<VirtualCamera>(view);
    camera.SetEnabled(false);
    return camera;
}

} // namespace

// The argument is moved into data, so the castles and cameras must read data instead. That works
// because data is declared before them, and members are initialised in declaration order.
MapController::MapController(Entity& entity, MapData mapData)
    : Singleton(entity), data(std::move(mapData)),
      AllyCastle(entity.CreateChild("AllyCastle").Add<Castle>(data.allyCastle, TeamType::Player)),
      EnemyCastle(entity.CreateChild("EnemyCastle").Add<Castle>(data.enemyCastle, TeamType::Enemy)),
      MapVirtualCamera(AddCamera(entity, "MapCamera", DeviceUtils::IsTablet() ? data.cameraTablet : data.cameraPhone)),
      allyCastleVCam(AddCamera(entity, "AllyCastleCamera", data.allyCastleCamera)),
      enemyCastleVCam(AddCamera(entity, "EnemyCastleCamera", data.enemyCastleCamera))
{
}

void MapController::Init()
{
    World::Use<Navigation>().Build({.ground = data.ground});
    EventManager::Instance().AddListener<GoHomeEvent>(this, &MapController::GoHomeCallback);
}

void MapController::GoHomeCallback()
{
    for (VirtualCamera* camera : {&MapVirtualCamera, &allyCastleVCam, &enemyCastleVCam})
        camera->SetEnabled(false);
}

void MapController::StartWave(BattleType battleType, float allyCastleHp, float enemyCastleHp)
{
    if (battleType != BattleType::SuperBoss)
        EnemyCastle.SetInfo(enemyCastleHp);
    AllyCastle.SetInfo(allyCastleHp);
}

void MapController::StartWave(BattleType battleType, int allyCastleLevel, int enemyCastleLevel, float enemyCastleHp,
                              float enemyCastleAtkDamage)
{
    if (battleType != BattleType::SuperBoss)
        EnemyCastle.SetInfo(enemyCastleLevel, enemyCastleHp, enemyCastleAtkDamage);
    // The negative figures leave the player's castle with those of its level.
    AllyCastle.SetInfo(allyCastleLevel, -1, -1);
}

Vec3 MapController::GetStartPos(int gateId) const
{
    // With three gates, 5 becomes 3 and reads index 2, while 0 becomes 1 and reads index 0. The
    // list must not be empty, or the clamp's upper bound would fall below its lower one.
    const int gate = std::clamp(gateId, 1, static_cast<int>(data.enemySpawnPoints.size()));
    return data.enemySpawnPoints[static_cast<std::size_t>(gate - 1)];
}

Vec3 MapController::GetEnemyRandomPos() const
{
    return Random::Rules().Pick(data.enemySpawnPoints);
}

Vec3 MapController::GetAllySpawnPos() const
{
    return Random::Rules().Pick(data.allySpawnPoints);
}

} // namespace Pellmark
