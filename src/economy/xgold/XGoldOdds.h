#pragma once

#include "economy/xgold/XGoldType.h"
#include "framework/random/WeightedRandomizer.h"
#include "shell/core/Prelude.h"

#include <optional>
#include <string_view>

namespace Pellmark {

/// The rules of the reel: how likely each outcome is, and what it pays.
class XGoldOdds {
public:
    /// Takes the weights from a text such as "60,30,10". A malformed one is logged and changes nothing.
    void ReadWeights(std::string_view xGoldPercentStr);

    /// The weights of the first draw hold for the rest of the run.
    XGoldType Draw();

    /// A level's boss wave can be made to pay more.
    static bool ShouldIncreaeReward();
    static int Multiplier(XGoldType type);

    int X1GoldPercent = 60;
    int X2GoldPercent = 30;
    int X3GoldPercent = 10;

private:
    std::optional<WeightedRandomizer<XGoldType>> xGoldRandomizer;
};

} // namespace Pellmark
