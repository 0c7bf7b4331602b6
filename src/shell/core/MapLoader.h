#pragma once

#include "engine/scene/Component.h"
#include "shell/core/Prelude.h"

#include <string>
#include <vector>

namespace Pellmark {

/// Swaps the battle map behind the loading cover. It is a component of its own so that the end of a wave, which stops
/// the GameController's routines, cannot leave a load half done.
class MapLoader : public Component {
public:
    using Component::Component;

    /// A request for the map that is loading waits for it; one for another map replaces those before it.
    void Request(std::string mapName, Callback<> onMapLoaded);
    bool IsLoading() const { return loading.IsRunning(); }

private:
    Routine CoLoadMap();
    void OnMapLoaded();

    std::string currentMap;
    std::string newMap;
    std::vector<Callback<>> waiting;
    RoutineHandle loading;
};

} // namespace Pellmark
