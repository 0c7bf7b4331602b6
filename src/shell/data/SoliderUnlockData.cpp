/*
 * Reads the unlock rows into two parallel lists, checking each row against those already read.
 */
#include "shell/data/SoliderUnlockData.h"

#include "engine/core/Log.h"
#include "shell/data/TableReading.h"

#include <algorithm>

namespace Pellmark {

namespace {

/// The second talent system has a row for each of the first five kinds.
constexpr std::size_t FewestKinds = 5;

} // namespace

SoliderUnlockData SoliderUnlockData::FromJson(const Json& json)
{
    SoliderUnlockData unlocks;
    for (const Json& row : json.Items()) {
        const int wave = ReadNotNegative<int>(row["wave"]);
        const SoldierType kind = ReadKind(row["kind"]);
        // Equal waves pass, so several kinds may join together: 3, 3, 5 meets this, 3, 2 does not.
        row["wave"].Expect(unlocks.levelUnlockList.empty() || wave >= unlocks.levelUnlockList.back(),
                           "a wave no earlier than the one before");
        row["kind"].Expect(std::ranges::count(unlocks.soliderList, kind) == 0, "a kind that is not listed yet");
        // Both lists grow together, so one index gives a kind and its wave.
        unlocks.levelUnlockList.push_back(wave);
        unlocks.soliderList.push_back(kind);
    }
    // Checked last, once every row has been counted.
    json.Expect(unlocks.soliderList.size() >= FewestKinds, "at least five kinds");
    return unlocks;
}

void SoliderUnlockData::Show() const
{
    for (const SoldierType kind : soliderList)
        Log::Info("{}", NameOf(kind));
}

} // namespace Pellmark
