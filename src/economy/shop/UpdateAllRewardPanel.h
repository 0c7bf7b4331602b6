#pragma once

#include "shell/ui/BaseUI.h"

namespace Pellmark {

/// Shows the single item that the player has just taken.
class UpdateAllRewardPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "shop/UpdateAllRewardPanel";

    explicit UpdateAllRewardPanel(Entity& entity);

    void SetInfo(std::string_view packageName);

private:
    Widget& upgradeAllLook = Find("upgradeAllLook");
    Widget& doubleDamageLook = Find("doubleDamageLook");
};

} // namespace Pellmark
