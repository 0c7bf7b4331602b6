#pragma once

#include "shell/data/SoldierTier.h"
#include "shell/data/SoldierType.h"

#include <string>

namespace Pellmark {

/// The text keys of every kind, and under None of the castle (data/soldier_texts.json).
struct TextCollection {
    /// Its names.
    EnumArray<SoldierType, TierNames> soliderDescribe;
    /// The line that says what it is good for.
    EnumArray<SoldierType, std::string> soliderDescribeUnlock;

    static TextCollection FromJson(const Json& json);

    /// The key of the kind's name at that level.
    const std::string& GetSoldierDesc(SoldierType soldierType, int level) const;
};

} // namespace Pellmark
