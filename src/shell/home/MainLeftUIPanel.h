#pragma once

#include "shell/ui/BaseUI.h"

namespace Pellmark {

class BattleChest;
class PvpIcon;
class SecretShop2;
class SecretShop3;
class SecretShopPanel;
class SpecialOffer;

/// The home screen's left column of feature buttons.
class MainLeftUIPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "home/MainLeftUIPanel";
    explicit MainLeftUIPanel(Entity& entity);

    /// Brings its buttons up to date and shows the column.
    void SetInfo();

    Widget& column = Find("column");
    SecretShopPanel& secretShopPanel;
    SecretShop2& secretShop2;
    SecretShop3& secretShop3;
    BattleChest& battleChest;
    SpecialOffer& specialOffer;
    PvpIcon& pvpIcon;
};

} // namespace Pellmark
