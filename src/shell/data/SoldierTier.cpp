/*
 * Turns a JSON list into one name per tier, checking for exactly three before copying into the
 * fixed array.
 */
#include "shell/data/SoldierTier.h"

#include <algorithm>

namespace Pellmark {

TierNames TierNames::FromJson(const Json& json)
{
    TierNames names;
    const auto listed = json.Get<std::vector<std::string>>();
    json.Expect(listed.size() == names.size(), "three names: for levels 1 to 3, 4 to 6, and 7 and up");
    std::ranges::copy(listed, names.begin());
    return names;
}

} // namespace Pellmark
