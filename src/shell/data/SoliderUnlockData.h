#pragma once

#include "engine/assets/Json.h"
#include "shell/data/SoldierType.h"

#include <vector>

namespace Pellmark {

/// When each kind joins the army (data/unlocks.json), as two lists of one length.
struct SoliderUnlockData {
    /// Numbers of finished waves, ascending.
    std::vector<int> levelUnlockList;
    /// At least five kinds, none of them twice.
    std::vector<SoldierType> soliderList;

    static SoliderUnlockData FromJson(const Json& json);

    /// Logs the kinds in order.
    void Show() const;
};

} // namespace Pellmark
