#pragma once

#include "progression/talents/TalentType.h"

#include <optional>

namespace Vantor::Engine {
class Json;
}

namespace Pellmark {

/// One upgrade of a soldier's own talents: the stat of that row rises by these percents, and the row by a level.
struct StatGain {
    bool operator==(const StatGain&) const = default;

    int row = 0;
    UpdateTalentType stat = UpdateTalentType::Damage;
    int real = 0;
    int fake = 0;
};

/// The talents' share of a reward: a roll that has been paid for, and whose result has not been handed over yet.
struct TalentReward {
    bool operator==(const TalentReward&) const = default;

    std::optional<TalentType> levelUp;
    std::optional<StatGain> gain;

    bool IsEmpty() const { return !levelUp && !gain; }

    static TalentReward FromJson(const Json& json);
    Json ToJson() const;
};

} // namespace Pellmark
