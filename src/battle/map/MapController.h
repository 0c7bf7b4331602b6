#pragma once

#include "battle/controller/BattleType.h"
#include "battle/map/MapData.h"
#include "framework/singleton/Singleton.h"

namespace Pellmark {

class Castle;

/// The loaded battle map: its spawn points, its castles and its cameras.
class MapController : public Singleton<MapController> {
public:
    MapController(Entity& entity, MapData mapData);

    /// Sets the castles up as plain pools of hit points. Against the super boss only the player's takes part.
    void StartWave(BattleType battleType, float allyCastleHp, float enemyCastleHp);
    /// Sets them up with the stats and turrets of their levels. Negative values keep the enemy level's own.
    void StartWave(BattleType battleType, int allyCastleLevel, int enemyCastleLevel, float enemyCastleHp,
                   float enemyCastleAtkDamage);

    /// Gates count from 1; one past the last stands for the last.
    Vec3 GetStartPos(int gateId) const;
    Vec3 GetSuperBossPos() const { return data.enemySpawnPoints.front(); }
    Vec3 GetEnemyRandomPos() const;
    Vec3 GetAllySpawnPos() const;

    const MapData data;
    Castle& AllyCastle;
    Castle& EnemyCastle;
    VirtualCamera& MapVirtualCamera;
    VirtualCamera& allyCastleVCam;
    VirtualCamera& enemyCastleVCam;

private:
    void Init() override;
    void GoHomeCallback();
};

inline MapController& Map()
{
    return *MapController::Instance;
}

} // namespace Pellmark
