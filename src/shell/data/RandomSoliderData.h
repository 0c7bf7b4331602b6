#pragma once

#include "engine/assets/Json.h"
#include "shell/data/SoldierType.h"

#include <vector>

namespace Pellmark {

/// One row of a draw-rate table.
struct RandomSoliderInfo {
    SoldierType SoliderType = SoldierType::None;
    int Rate = 0;
};

/// How often each kind comes as an army card and as an upgrade. Row i is for the i-th kind that the player unlocked,
/// whichever that is: a row's own kind only marks the castle's row, which is None and follows the thirteen.
struct RandomSoliderData {
    std::vector<RandomSoliderInfo> RandomSoliderInfos;
    std::vector<RandomSoliderInfo> UpgradeRandomInfos;

    static RandomSoliderData FromJson(const Json& json);

    /// The castle's upgrade rate.
    int GetCastleUpgradeData() const;
};

} // namespace Pellmark
