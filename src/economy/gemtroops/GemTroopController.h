#pragma once

#include "shell/core/BaseModuleController.h"

namespace Pellmark {

/// Takes the gems for the shop's two gem-troop cards.
class GemTroopController : public BaseModuleController {
public:
    using BaseModuleController::BaseModuleController;

    // False, with nothing taken, when the player has too few.
    bool CheckBuyNormalSlot();
    bool CheckBuyEpicSlot();

private:
    bool Pay(int gems);
};

} // namespace Pellmark
