#pragma once

#include "engine/assets/Json.h"
#include "shell/data/SoldierType.h"

namespace Pellmark {

/// One side of a trade: a number of soldiers of a kind, and a weight or a power.
struct TradeSoldierUnitData {
    SoldierType type = SoldierType::None;
    /// Soldiers given or received.
    int count = 0;
    /// The draw weight in the first variant, the power of one soldier in the second.
    int rate = 0;
};

/// The first trade variant's table (data/trade.json): for every kind, what is given of it and what is received of it.
struct TradeSoliderData {
    static TradeSoliderData FromJson(const Json& json);

    EnumArray<SoldierType, TradeSoldierUnitData> inputSoliderList;
    EnumArray<SoldierType, TradeSoldierUnitData> outputSoldierList;
};

} // namespace Pellmark
