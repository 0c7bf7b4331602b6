#pragma once

#include "battle/pvp/PvpController.h"

namespace Pellmark {

/// The PvP of duels: one opponent at a time, drawn by strength, and a gift for every five wins.
class Pvp2Controller : public PvpController {
public:
    using PvpController::PvpController;

    int GetWinBattleCount() override;
    void SetWinPlayer() override;
};

} // namespace Pellmark
