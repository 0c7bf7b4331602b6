#pragma once

#include "framework/random/WeightedRandomizer.h"
#include "progression/trade/TradeSoliderData.h"
#include "shell/core/BaseModuleController.h"

namespace Vantor::Ads {
struct AdsCloseEvent;
} // namespace Vantor::Ads

namespace Pellmark {

/// A trade that may be offered: what is given away for what.
struct TradeOffer {
    bool found = false;
    TradeSoldierUnitData input;
    TradeSoldierUnitData output;
};

/// The first trade variant: after enough declined video offers, soldiers of a kind for soldiers of a later kind, drawn
/// from the trade table. Any rewarded video that is watched starts the count again.
class TradeSoldierController : public BaseModuleController {
public:
    TradeSoldierController(GameController& gameController, GameManager& gameManager);

    static bool IsTradeSoldierRunning();

    virtual TradeOffer CheckShowTradeSoliderPanel();
    virtual void TradeSoldier(const TradeSoldierUnitData& input, const TradeSoldierUnitData& output);

    TradeOffer GetRandomSolider();
    /// A video offer was declined.
    void AddSkip();

    /// Video offers declined since the last rewarded video.
    int TradeRewardSkipCount = 0;

private:
    void OnAdsClosed(const AdsCloseEvent& advert);

    WeightedRandomizer<int> inputRandomizer{5};
    WeightedRandomizer<int> outputRandomizer{5};
};

/// The module that the GameController holds, of either variant.
TradeSoldierController& Trade();

} // namespace Pellmark
