/*
 * Opens the tabbed shop at a section by choosing the tab that holds it.
 */
#include "economy/shop/ShopUIPanelV2.h"

namespace Pellmark {

void ShopUIPanelV2::Show(ShopPositionType position)
{
    Show();
    switch (position) {
    case ShopPositionType::Start:
        tabController.SetViewTab(ShopTabType::Pack);
        return;
    case ShopPositionType::LandLord:
    case ShopPositionType::GemTroop:
        tabController.SetViewTab(ShopTabType::Troop);
        break;
    case ShopPositionType::Coin:
    case ShopPositionType::Gem:
        tabController.SetViewTab(ShopTabType::Resource);
        break;
    }
    // The tab has to be switched first, because ScrollTo works on the current page.
    ScrollTo(position);
}

} // namespace Pellmark
