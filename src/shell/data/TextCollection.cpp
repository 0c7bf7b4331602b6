/*
 * Reads the name and description keys of the kinds and the castle, and finds a name by level.
 */
#include "shell/data/TextCollection.h"

#include "shell/data/TableReading.h"

namespace Pellmark {

TextCollection TextCollection::FromJson(const Json& json)
{
    // The braces fill the members in declaration order.
    return {ReadByKind<TierNames>(json["soliderDescribe"]), ReadByKind<std::string>(json["soliderDescribeUnlock"])};
}

const std::string& TextCollection::GetSoldierDesc(SoldierType soldierType, int level) const
{
    return soliderDescribe[soldierType].ForLevel(level);
}

} // namespace Pellmark
