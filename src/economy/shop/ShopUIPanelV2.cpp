#include "economy/shop/ShopUIPanelV2.h"

namespace Pellmark {

void ShopUIPanelV2::Show(ShopPositionType position)
{
    Show();
    switch (position) {
    case ShopPositionType::Start:
        tabController.SetViewTab(ShopTabType::Pack);
        break;
    case ShopPositionType::LandLord:
    case ShopPositionType::GemTroop:
        tabController.SetViewTab(ShopTabType::Troop);
        break;
    case ShopPositionType::Coin:
    case ShopPositionType::Gem:
        tabController.SetViewTab(ShopTabType::Resource);
        ScrollTo(position);
        break;
    }
}

} // namespace Pellmark
