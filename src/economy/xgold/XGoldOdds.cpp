/*
 * Turns a weight text into a weighted draw, and the drawn outcome into a multiplier. ReadWeights()
 * has to come before the first Draw(), which builds the randomizer that later draws reuse.
 */
#include "economy/xgold/XGoldOdds.h"

#include "engine/core/Log.h"
#include "shell/core/GameManager.h"
#include "shell/data/RemoteValues.h"

#include <charconv>

namespace Pellmark {

namespace {

/// Reads the list's first item and removes it.
std::optional<int> TakeWeight(std::string_view& list)
{
    std::string_view item = list.substr(0, list.find(','));
    // The last item has no comma after it, hence the limit. From "60, 30" this takes "60" and
    // leaves " 30", whose blank the next call trims.
    list.remove_prefix(std::min(item.size() + 1, list.size()));
    item.remove_prefix(std::min(item.find_first_not_of(' '), item.size()));
    item = item.substr(0, item.find_last_not_of(' ') + 1);

    int weight = 0;
    const char* const end = item.data() + item.size();
    const auto [stop, error] = std::from_chars(item.data(), end, weight);
    // Refuses an empty item, trailing letters as in "30x", a number too large for int and a
    // negative one.
    if (error != std::errc() || stop != end || weight < 0)
        return std::nullopt;
    return weight;
}

} // namespace

void XGoldOdds::ReadWeights(std::string_view xGoldPercentStr)
{
    Log::Info(" xGoldPercentStr = {}", xGoldPercentStr);
    std::string_view rest = xGoldPercentStr;
    const std::optional<int> x1 = TakeWeight(rest);
    const std::optional<int> x2 = TakeWeight(rest);
    const std::optional<int> x3 = TakeWeight(rest);
    // Checked before the first weight is stored, so a bad text cannot leave old and new weights
    // mixed. A fourth item is ignored.
    if (!x1 || !x2 || !x3) {
        Log::Error("error is not valid xGoldPercentStr = {}", xGoldPercentStr);
        return;
    }
    X1GoldPercent = *x1;
    X2GoldPercent = *x2;
    X3GoldPercent = *x3;
}

XGoldType XGoldOdds::Draw()
{
    if (!xGoldRandomizer) {
        xGoldRandomizer.emplace(3);
        xGoldRandomizer->AddOrUpdateValue(XGoldType::X1, X1GoldPercent);
        xGoldRandomizer->AddOrUpdateValue(XGoldType::X2, X2GoldPercent);
        xGoldRandomizer->AddOrUpdateValue(XGoldType::X3, X3GoldPercent);
    }
    return xGoldRandomizer->GetRandom();
}

bool XGoldOdds::ShouldIncreaeReward()
{
    return Manager().CurrentWave().waveType == WaveType::Boss && Remote().IsIncreaseBossReward;
}

int XGoldOdds::Multiplier(XGoldType type)
{
    // Both tables are indexed by XGoldType's value and must keep its order: X3 pays 3, or 5 when
    // boosted.
    constexpr std::array Normal{1, 2, 3};
    constexpr std::array Boosted{2, 3, 5};
    return (ShouldIncreaeReward() ? Boosted : Normal)[static_cast<std::size_t>(type)];
}

} // namespace Pellmark
