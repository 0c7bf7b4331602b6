/*
 * Offers a trade of soldiers once enough video offers have been declined. AddSkip counts them, and
 * a closed rewarded video sets the count back to 0. CheckShowTradeSoliderPanel compares the count
 * with the remote limit and has GetRandomSolider draw a kind to give, then a later kind to
 * receive. An offer moves no soldiers; that happens when TradeSoldier is called with its two
 * sides.
 */
#include "progression/trade/TradeSoldierController.h"

#include "framework/events/EventManager.h"
#include "progression/recruit/DataRandomizeProfile.h"
#include "services/ads/AdsEvents.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerProfile.h"

#include <algorithm>

namespace Pellmark {

namespace {

/// A weighted draw that still gives a candidate when every weight is 0.
int Draw(const WeightedRandomizer<int>& randomizer)
{
    // One weight above 0 is enough for the weighted draw; with none, each candidate is equally
    // likely. The list must not be empty.
    for (const WeightedChance<int>& candidate : randomizer.ElementList()) {
        if (candidate.Weight > 0)
            return randomizer.GetRandom();
    }
    return Random::Rules().Pick(randomizer.ElementList()).Value;
}

} // namespace

TradeSoldierController::TradeSoldierController(GameController& gameController, GameManager& gameManager)
    : BaseModuleController(gameController, gameManager)
{
    EventManager::Instance().AddListener(this, &TradeSoldierController::OnAdsClosed);
}

bool TradeSoldierController::IsTradeSoldierRunning()
{
    return Remote().IsTradeSoldierView && Profile().WaveCount >= Remote().tradeSoliderStartWave;
}

void TradeSoldierController::AddSkip()
{
    if (IsTradeSoldierRunning())
        ++TradeRewardSkipCount;
}

void TradeSoldierController::OnAdsClosed(const AdsCloseEvent& advert)
{
    if (advert.adsType == AdsType::Rewarded)
        TradeRewardSkipCount = 0;
}

TradeOffer TradeSoldierController::CheckShowTradeSoliderPanel()
{
    if (!IsTradeSoldierRunning() || TradeRewardSkipCount < Remote().skipRewardMaxCount)
        return {};
    TradeOffer offer = GetRandomSolider();
    // If no trade can be made, the count stays, so the next check tries again.
    if (offer.found)
        TradeRewardSkipCount = 0;
    return offer;
}

TradeOffer TradeSoldierController::GetRandomSolider()
{
    std::vector<SoldierType> unlocked = Profile().RandomProfile->SoliderUnlockList();
    if (unlocked.size() < 2)
        return {};
    // Later means a greater enum value here. Sorting puts the greatest last, where the loop below
    // leaves it out, because nothing could be received for it.
    std::ranges::sort(unlocked);
    const TradeSoliderData& table = *gameManager.tradeSoliderData;

    // Both are emptied for each draw, so that no candidate of an earlier one is left over.
    inputRandomizer.ClearElementList();
    outputRandomizer.ClearElementList();
    for (auto kind = unlocked.begin(); kind + 1 != unlocked.end(); ++kind) {
        const TradeSoldierUnitData& given = table.inputSoliderList[*kind];
        // Strictly less, so that at least one soldier of the kind remains: giving 5 takes 6 or
        // more.
        if (given.count < Profile().GetSoldier(*kind).Count)
            inputRandomizer.AddOrUpdateValue(static_cast<int>(*kind), given.rate);
    }
    if (inputRandomizer.ElementList().empty())
        return {};
    const auto input = static_cast<SoldierType>(Draw(inputRandomizer));
    for (const SoldierType kind : unlocked) {
        // With kinds 1, 3 and 4 unlocked and 3 drawn, only 4 is left. Since the last kind is never
        // the input, a list without repeats always leaves a candidate for the draw.
        if (kind > input)
            outputRandomizer.AddOrUpdateValue(static_cast<int>(kind), table.outputSoldierList[kind].rate);
    }
    const auto output = static_cast<SoldierType>(Draw(outputRandomizer));
    return {.found = true, .input = table.inputSoliderList[input], .output = table.outputSoldierList[output]};
}

void TradeSoldierController::TradeSoldier(const TradeSoldierUnitData& input, const TradeSoldierUnitData& output)
{
    Profile().AddSoldier(input.type, -input.count);
    Profile().AddSoldier(output.type, output.count);
}

TradeSoldierController& Trade()
{
    return *Controller().tradeSoldierController;
}

} // namespace Pellmark
