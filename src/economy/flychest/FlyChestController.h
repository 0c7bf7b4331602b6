#pragma once

#include "shell/core/BaseModuleController.h"

#include <cstdint>

namespace Pellmark {

class FlyChestProfile;

enum class FlyChestType : std::uint8_t { None, Gold, X2Attack };

/// Decides when a bonus chest flies: once on being unlocked, and then after every three losses in a row.
class FlyChestController : public BaseModuleController {
public:
    FlyChestController(GameController& gameController, GameManager& gameManager);

    /// True only when this call unlocked it.
    bool CheckUnlock();
    bool GetFlyChestUnlock() const;
    /// Whether the first showing had already happened. From now on it has.
    bool CheckFirstShow();
    /// Whether enough battles have been lost; if so the count starts again.
    bool CheckShow();

    void AddLoseCount() { ++LoseCount; }
    void ResetLoseCount() { LoseCount = 0; }

    /// The last chest taken in this run. Damage is doubled while it is X2Attack.
    FlyChestType flyChestType = FlyChestType::None;

private:
    FlyChestProfile& flyChestProfile;
    /// Battles lost or retried since the last win or showing.
    int LoseCount = 0;
};

} // namespace Pellmark
