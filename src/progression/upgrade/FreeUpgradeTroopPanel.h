#pragma once

#include "shell/ui/BaseUI.h"

namespace Pellmark {

/// The first free-upgrade form's explanation, shown on the first click ever, with the video that grants the upgrade.
class FreeUpgradeTroopPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "upgrade/FreeUpgradeTroopPanel";

    explicit FreeUpgradeTroopPanel(Entity& entity);

private:
    void OnWatchVideoClick();
    void Close();
};

/// The video of the first form, from the home button or the explanation. Nothing is asked when nothing can be upgraded.
/// `onStarted` runs when the video starts.
void PlayFreeUpgradeVideo(Callback<> onStarted = {});

} // namespace Pellmark
