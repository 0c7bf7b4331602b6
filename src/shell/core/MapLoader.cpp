/*
 * Swaps one map scene for another in a routine and tells the waiting callers when the wanted map
 * is in. Requests only change the target and the waiting list, and a single routine keeps working
 * until the current map matches the target. A target that changes halfway is thus picked up by the
 * same run.
 */
#include "shell/core/MapLoader.h"

#include "battle/result/GameOverUIPanel.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "shell/core/GameEvents.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

void MapLoader::Request(std::string mapName, Callback<> onMapLoaded)
{
    // currentMap is set before its scene has finished loading, so the name alone does not prove
    // that the map is ready. This shortcut raises no MapLoadedEvent.
    if (!IsLoading() && mapName == currentMap) {
        onMapLoaded();
        return;
    }
    if (mapName != newMap)
        waiting.clear();
    newMap = std::move(mapName);
    waiting.push_back(std::move(onMapLoaded));
    if (!IsLoading())
        loading = StartRoutine(CoLoadMap());
}

Routine MapLoader::CoLoadMap()
{
    Ui().ShowLoading();
    co_await Seconds(0.3f);

    Scenes& scenes = World::Use<Scenes>();
    // Checked again after each load: if B was replaced by C while B was loading, the next pass
    // unloads B and loads C.
    while (currentMap != newMap) {
        if (!currentMap.empty()) {
            Log::Info("Unload map {}", currentMap);
            for (const auto unload = scenes.Unload(currentMap); !unload->IsDone();)
                co_await NextFrame();
        }
        Ui().SetDefaultBgChangeScene();
        Log::Info("Load map {}", newMap);
        const auto load = scenes.Load(newMap, LoadMode::Additive);
        currentMap = newMap;
        Log::Info("<color=cyan>=>Load map complete!</color>");
        while (!load->IsDone())
            co_await NextFrame();
    }
    // Ends the loading state first, so that a callback which calls Request sees IsLoading() as
    // false.
    loading.Stop();
    OnMapLoaded();
}

void MapLoader::OnMapLoaded()
{
    Ui().HideLoading();
    if (!Ui().GameOverUiPanel->IsLevelUp)
        Ui().CheckShowUpgradeSolierAndTradeSolider();
    // The list is emptied before the calls, so a callback can queue a new request without changing
    // the list being walked.
    for (const Callback<>& call : std::exchange(waiting, {}))
        call();
    EventManager::Instance().Raise(MapLoadedEvent{});
}

} // namespace Pellmark
