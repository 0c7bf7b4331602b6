/*
 * Registers a scene for each battle map and builds the camera rig of the home view.
 * DefineMapScenes first checks that the super boss and all campaign levels have their map, so a
 * gap in the data stops the game there and not when a level begins. Each scene then preloads its
 * model, and its build step runs BuildMap to add terrain, colliders and the map controller.
 */
#include "app/BattleAssembly.h"
#include "app/HomeScene.h"
#include "battle/map/MapController.h"
#include "battle/units/Combat.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Scenes.h"
#include "framework/utils/DeviceUtils.h"
#include "shell/camera/CameraController.h"
#include "shell/camera/InputController.h"
#include "shell/core/GameManager.h"
#include "shell/data/DataCollection.h"
#include "shell/data/LevelDatabase.h"

#include <algorithm>

namespace Pellmark {

namespace {

const Vec3 GroundSize{24, 1, 28};
const Vec3 BackWallSize{24, 8, 1};

void AddScenery(const char* name, NameId tag, Vec3 size, Vec3 centre)
{
    Entity::Create(name).Add<Collider>(
        ColliderSetup{.shape = Shape::Box(size, centre), .layer = Scenery::Layer, .tag = tag});
}

void BuildMap(const MapData& map)
{
    Entity::Create("Terrain").Add<ModelRenderer>(map.model);
    // The centre lies half the height below zero, so a ground 1 high spans -1 to 0 and units stand
    // at height 0.
    AddScenery("Ground", Scenery::Ground, GroundSize, Axis::Up * -GroundSize.y / 2.0f);
    // Stray shots end behind the castles.
    for (const CastleTemplate* castle : {&map.allyCastle, &map.enemyCastle}) {
        // Steps back against the castle's facing by its depth plus the wall's: a castle 4 deep has
        // the wall's centre 5 behind its position.
        const Vec3 back = castle->position - Yaw(castle->yaw) * Axis::Forward * (castle->size.z + BackWallSize.z);
        AddScenery("CastleWall", Scenery::CastleWall, BackWallSize, back + Axis::Up * BackWallSize.y / 2.0f);
    }
    Entity::Create("MapController").Add<MapController>(map);
}

void RequireScene(const std::vector<MapData>& maps, const std::string& scene, std::string_view user)
{
    if (std::ranges::find(maps, scene, &MapData::scene) == maps.end())
        throw DataError(fmt::format("data/maps.json: scenes: expected \"{}\", for {}", scene, user));
}

} // namespace

void DefineMapScenes(const GameTables& tables)
{
    const std::vector<MapData> maps = MapData::LoadAll();
    RequireScene(maps, SuperBossMap, "the super boss");
    // A level with MapId 3 needs a map whose scene is "Map_3".
    for (const LevelDatabase& campaign : tables.dataCollection->levelDatabaseList) {
        for (const LevelData& level : campaign.levels)
            RequireScene(maps, fmt::format("Map_{0}", level.MapId), fmt::format("the MapId of level {}", level.Level));
    }

    for (const MapData& map : maps) {
        // The lambdas copy the model name and the map, because the list they come from ends with
        // this function.
        World::Use<Scenes>().Define(map.scene, {.preload = {[model = map.model] { World::Use<Models>().Get(model); }},
                                                .build = [map] { BuildMap(map); }});
    }
}

void BuildCameraRig()
{
    const Json home = Json::Load("data/places.json")["home"];
    auto view = home["camera"][DeviceUtils::IsTablet() ? "tablet" : "phone"].Get<CameraView>();
    // The file gives the view relative to the home scene, so x = 2 becomes 202 in the world.
    view.position += HomeOrigin;
    Entity::Create("CameraController").Add<CameraController>(view, home["sky"].Get<Color>());
    Entity::Create("InputController").Add<InputController>();
}

} // namespace Pellmark
