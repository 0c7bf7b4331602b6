/*
 * Offers one soldier for a stronger one after a run of lost waves. Wave results drive the loss
 * count, while changes to soldier counts, unlocks and levels rebuild the power list. The trade
 * pairs are positions in that list, so CalculatePowerList rebuilds both together. Carrying out a
 * trade ends the run of losses; merely offering one does not.
 */
#include "progression/trade/TradeSoldierController2.h"

#include "battle/pvp/PvpData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/events/EventManager.h"
#include "progression/recruit/DataRandomizeProfile.h"
#include "shell/core/GameEvents.h"
#include "shell/core/GameManager.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/ProfileEvents.h"

#include <fmt/core.h>

#include <algorithm>

namespace Pellmark {

namespace {

/// It takes more losses than this in a row.
constexpr int LossesBeforeTrade = 2;

} // namespace

TradeSoldierController2::TradeSoldierController2(GameController& gameController, GameManager& gameManager)
    : TradeSoldierController(gameController, gameManager)
{
    EventManager& events = EventManager::Instance();
    events.AddListener(this, &TradeSoldierController2::OnWaveFinished);
    events.AddListener<SoldierCountChangedEvent>(this, &TradeSoldierController2::CalculatePowerList);
    events.AddListener<SoldierUnlockedEvent>(this, &TradeSoldierController2::CalculatePowerList);
    events.AddListener<SoldierUpgradedEvent>(this, &TradeSoldierController2::CalculatePowerList);
    // The events tell only of later changes, so the soldiers already owned are rated here.
    CalculatePowerList();
}

void TradeSoldierController2::OnWaveFinished(const WaveFinishEvent& finish)
{
    // Any result but an enemy win ends the run: two losses, a win and a loss leave 1.
    LostInRow = finish.winTeam == TeamType::Enemy ? LostInRow + 1 : 0;
}

void TradeSoldierController2::CalculatePowerList()
{
    Powers.clear();
    tradePairList.clear();
    for (const SoldierType kind : Profile().RandomProfile->SoliderUnlockList()) {
        const SoldierInfo& info = Profile().GetSoldier(kind);
        Powers.push_back(
            {.type = kind, .power = gameManager.pvpData->GetSoldierPower(kind, info.Level), .count = info.Count});
    }
    // In ascending order, a stronger kind can only stand further back, so the pairs need only b >
    // a. Kinds of equal power keep their unlock order.
    std::ranges::stable_sort(Powers, {}, &SoldierPower::power);
    const int size = static_cast<int>(Powers.size());
    for (int a = 0; a < size; ++a) {
        for (int b = a + 1; b < size; ++b) {
            const SoldierPower& weaker = Powers[static_cast<std::size_t>(a)];
            // Equal powers make no pair, and the last soldier of a kind is not given away. Powers
            // 10, 10, 25 with counts 3, 1, 2 leave just the pair (0, 2).
            if (weaker.power < Powers[static_cast<std::size_t>(b)].power && weaker.count > 1)
                tradePairList.emplace_back(a, b);
        }
    }
    std::string line = "Power list: ";
    for (const SoldierPower& entry : Powers)
        line += fmt::format("{0}:{1};", NameOf(entry.type), entry.power);
    Log::Info("{}", line);
}

TradeOffer TradeSoldierController2::CheckShowTradeSoliderPanel()
{
    if (!IsTradeSoldierRunning()) {
        // Losses from a time without trades are dropped, so they do not bring up an offer as soon
        // as trades run.
        LostInRow = 0;
        return {};
    }
    // Two losses are not enough; the third is.
    if (LostInRow <= LossesBeforeTrade || tradePairList.empty())
        return {};
    const auto [a, b] = Random::Rules().Pick(tradePairList);
    const SoldierPower& weaker = Powers[static_cast<std::size_t>(a)];
    const SoldierPower& stronger = Powers[static_cast<std::size_t>(b)];
    // Here rate carries the power of the kind, not a weight for a draw as in the trade table.
    return {.found = true,
            .input = {.type = weaker.type, .count = 1, .rate = weaker.power},
            .output = {.type = stronger.type, .count = 1, .rate = stronger.power}};
}

void TradeSoldierController2::TradeSoldier(const TradeSoldierUnitData& input, const TradeSoldierUnitData& output)
{
    TradeSoldierController::TradeSoldier(input, output);
    LostInRow = 0;
    // Comes after the exchange, so that the pairs rest on the new counts.
    CalculatePowerList();
}

} // namespace Pellmark
