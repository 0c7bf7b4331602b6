/*
 * Reads both sides of the trade table through one helper, so that the input and the output list
 * follow the same rules.
 */
#include "progression/trade/TradeSoliderData.h"

#include "shell/data/TableReading.h"

namespace Pellmark {

namespace {

EnumArray<SoldierType, TradeSoldierUnitData> ReadSide(const Json& json)
{
    EnumArray<SoldierType, TradeSoldierUnitData> side;
    for (const SoldierType kind : SoldierKinds) {
        const Json entry = MemberOfKind(json, kind);
        // The kind comes from the loop, not from the entry, so slot and type always agree.
        side[kind] = {
            .type = kind, .count = entry["count"].GetPositive<int>(), .rate = ReadNotNegative<int>(entry["rate"])};
    }
    return side;
}

} // namespace

TradeSoliderData TradeSoliderData::FromJson(const Json& json)
{
    return {.inputSoliderList = ReadSide(json["inputSoliderList"]),
            .outputSoldierList = ReadSide(json["outputSoldierList"])};
}

} // namespace Pellmark
