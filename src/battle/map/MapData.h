#pragma once

#include "battle/castle/CastleTemplate.h"
#include "engine/camera/Timeline.h"
#include "engine/camera/VirtualCamera.h"

#include <string>
#include <vector>

namespace Pellmark {

/// The scene of the super-boss fight.
inline constexpr const char* SuperBossMap = "Map_Super_Boss";

/// One battle map, put together from data/maps.json, data/places.json and data/timelines.json.
struct MapData {
    static std::vector<MapData> LoadAll();

    std::string scene;
    std::string model;
    Color sky;

    /// Where units can walk, in x and z.
    Rect ground;
    /// The gates, from gate 1 on.
    std::vector<Vec3> enemySpawnPoints;
    std::vector<Vec3> allySpawnPoints;
    CastleTemplate allyCastle;
    CastleTemplate enemyCastle;

    CameraView cameraPhone;
    CameraView cameraTablet;
    CameraView allyCastleCamera;
    CameraView enemyCastleCamera;
    Timeline allyCastleCamTimeline;
    Timeline enemyCastleCamTimeline;
};

} // namespace Pellmark
