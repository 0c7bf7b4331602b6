/*
 * Builds the list of battle maps from JSON data. ReadField makes one template of what the scenes
 * share; LoadAll copies it for each scene, then fills in the scene's name, model and sky and,
 * where given, its own enemy gates.
 */
#include "battle/map/MapData.h"

namespace Pellmark {

namespace {

std::vector<Vec3> ReadSpawnPoints(const Json& json)
{
    auto points = json.Get<std::vector<Vec3>>();
    // MapController takes the front point or clamps a gate to the list's size, and neither works
    // on an empty list.
    json.Expect(!points.empty(), "at least one point");
    return points;
}

/// All that the maps have in common.
MapData ReadField(const Json& maps, const Json& places)
{
    MapData map;
    const Json field = maps["field"];
    map.ground = {field["ground"]["min"].Get<Vec2>(), field["ground"]["max"].Get<Vec2>()};
    map.enemySpawnPoints = ReadSpawnPoints(field["enemySpawnPoints"]);
    map.allySpawnPoints = ReadSpawnPoints(field["allySpawnPoints"]);
    map.allyCastle = CastleTemplate::Read(field["allyCastle"], maps["castle"], places["castle"]);
    map.enemyCastle = CastleTemplate::Read(field["enemyCastle"], maps["castle"], places["castle"]);

    const Json cameras = places["battle"];
    cameras["camera"].Read("phone", map.cameraPhone);
    cameras["camera"].Read("tablet", map.cameraTablet);
    cameras.Read("allyCastleCamera", map.allyCastleCamera);
    cameras.Read("enemyCastleCamera", map.enemyCastleCamera);
    map.allyCastleCamTimeline = Timeline::Load("allyCastleCamTimeline");
    map.enemyCastleCamTimeline = Timeline::Load("enemyCastleCamTimeline");
    return map;
}

} // namespace

std::vector<MapData> MapData::LoadAll()
{
    const Json maps = Json::Load("data/maps.json");
    const Json places = Json::Load("data/places.json");
    const MapData field = ReadField(maps, places);

    std::vector<MapData> all;
    for (const auto& [scene, json] : maps["scenes"].Members()) {
        // The reference is good only until the next emplace_back, which may move the elements.
        MapData& map = all.emplace_back(field);
        // One name picks both the model and the sky: a place called forest gives the model
        // maps/forest and the sky of the forest entry.
        const auto place = json["place"].Get<std::string>();
        map.scene = scene;
        map.model = "maps/" + place;
        places["maps"][place].Read("sky", map.sky);
        if (json.Has("enemySpawnPoints"))
            map.enemySpawnPoints = ReadSpawnPoints(json["enemySpawnPoints"]);
    }
    return all;
}

} // namespace Pellmark
