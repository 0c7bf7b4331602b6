#pragma once

#include "shell/ui/BaseUI.h"

#include <optional>

namespace Pellmark {

struct FreeUpgradeTicket;

/// The first free-upgrade form's explanation, shown on the first click ever, with the video that grants the upgrade.
class FreeUpgradeTroopPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "upgrade/FreeUpgradeTroopPanel";

    explicit FreeUpgradeTroopPanel(Entity& entity);

private:
    void OnWatchVideoClick();
    void Close();
};

/// The video of the first form, from the home button or the explanation, that pays the ticket's offer. Nothing is
/// asked, and it answers false, without a ticket or when nothing can be upgraded. `onStarted` runs when the video
/// starts.
bool PlayFreeUpgradeVideo(std::optional<FreeUpgradeTicket> ticket, Callback<> onStarted = {});

} // namespace Pellmark
