#pragma once

#include "progression/trade/TradeSoldierController.h"

#include <utility>
#include <vector>

namespace Pellmark {

struct WaveFinishEvent;

/// A kind's rating in the second trade variant. Lists of them go by power.
struct SoldierPower {
    SoldierType type = SoldierType::None;
    int power = 0;
    int count = 0;
};

/// The second trade variant: after three or more lost battles in a row, one soldier of a kind for one of a kind that
/// the PvP power table rates higher.
class TradeSoldierController2 : public TradeSoldierController {
public:
    TradeSoldierController2(GameController& gameController, GameManager& gameManager);

    TradeOffer CheckShowTradeSoliderPanel() override;
    void TradeSoldier(const TradeSoldierUnitData& input, const TradeSoldierUnitData& output) override;

    /// Rates the unlocked kinds and lists the trades between them.
    void CalculatePowerList();

    int LostInRow = 0;
    /// Weakest first.
    std::vector<SoldierPower> Powers;

private:
    void OnWaveFinished(const WaveFinishEvent& finish);

    /// Positions in Powers: a weaker kind with soldiers to spare, and a stronger one.
    std::vector<std::pair<int, int>> tradePairList;
};

} // namespace Pellmark
