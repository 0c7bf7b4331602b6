/*
 * Makes a tabbed shop of the single list by changing which list counts as the current one.
 */
#pragma once

#include "economy/shop/ShopTab.h"
#include "economy/shop/ShopUIPanel.h"

namespace Pellmark {

/// The same shop, split over three tabs.
class ShopUIPanelV2 : public ShopUIPanel {
public:
    static constexpr std::string_view Layout = "shop/ShopUIPanelV2";

    using ShopUIPanel::ShopUIPanel;

    using ShopUIPanel::Show;
    void Show(ShopPositionType position) override;
    void SetBuyGemPosition() override { Show(ShopPositionType::Gem); }

private:
    // The base class measures and scrolls through this, so its offsets follow the selected tab.
    ScrollView& CurrentList() override { return tabController.CurrentPage(); }

    ShopTab& tabController = Mount<ShopTab>("ShopTab", FindAll<ScrollView>("scrollview"));
};

} // namespace Pellmark
