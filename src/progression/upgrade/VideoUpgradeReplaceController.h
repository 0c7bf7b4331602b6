#pragma once

#include "shell/core/BaseModuleController.h"

namespace Pellmark {

class VideoUpgradeReplaceProfile;

/// Decides when the home upgrade button may offer its random upgrade for a video instead of gold: once unlocked, while
/// the gold is at least half the price and short of it, and something is left to upgrade.
class VideoUpgradeReplaceController : public BaseModuleController {
public:
    VideoUpgradeReplaceController(GameController& gameController, GameManager& gameManager);

    /// Among the post-battle checks. True when this unlocked the feature.
    bool CheckUnlock();
    bool CheckVideoUpgradeState() const;
    void SetVideoUpgradeVariable(bool isVideoUpgrade) { IsVideoUpgrade = isVideoUpgrade; }

    bool IsVideoUpgrade = true;
    VideoUpgradeReplaceProfile& videoUpgradeReplaceProfile;

private:
    void OnFightClick() { IsVideoUpgrade = true; }
};

} // namespace Pellmark
