#pragma once

#include "economy/secretshop/SecretShopCycle.h"
#include "shell/core/BaseModuleController.h"

namespace Pellmark {

/// Runs secret shop 2, the variant that the game offers.
class SecretShop2Controller : public BaseModuleController {
public:
    static constexpr int Variant = 2;

    SecretShop2Controller(GameController& gameController, GameManager& gameManager);

    /// Opens the shop, once, after a battle. True when it did.
    bool StartSecretShop();
    /// At the start of the game: takes up a shop that had opened. True when it did.
    bool CheckSecretShopOpenApp();
    /// False for a shop that has opened but is switched off in this run.
    bool CheckSecretShopRunning() const { return cycle.IsOpen(); }

    SecretShopCycle cycle;

private:
    void OnAdsStart() { cycle.Pause(true); }
    void OnAdsClose() { cycle.Pause(false); }
};

} // namespace Pellmark
