#pragma once

#include "shell/profile/SoldierInfo.h"
#include "shell/ui/BaseUI.h"

#include <vector>

namespace Pellmark {

/// A card of the deploy bar: each tap sends one soldier of its kind into the battle.
class InBattleSoldierUIItem : public View {
public:
    static constexpr std::string_view Layout = "hud/InBattleSoldierUIItem";
    explicit InBattleSoldierUIItem(Entity& entity);

    void SetInfo(const SoldierInfo& soldierInfo);
    /// Takes its full size, or as much of it as that room allows.
    void FitInto(Vec2 room);

private:
    void OnClick();
    void Tint(Color color);

    Button& button = Root<Button>();
    Image& soldierIcon = Find<Image>("soldierIcon");
    Image& countBg = Find<Image>("countBg");
    Text& countTxt = Find<Text>("countTxt");
    const Vec2 fullSize = button.Size();

    /// A copy: deploying never changes the player's roster.
    SoldierInfo info;
};

/// The deploy bar: one card for each unlocked kind, in unlock order.
class InBattleBottomUIPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "hud/InBattleBottomUIPanel";
    using BaseUI::BaseUI;

    /// Fills the cards from the roster and shows the bar.
    void SetInfo();
    /// The card that the tutorial points at; null before the first battle.
    Widget* FirstCard() const;

private:
    void ArrangeCards(int count);

    Widget& bottomGroupTrans = Find("bottomGroupTrans");
    Widget& cardRoom = Find("cardRoom");
    Grid& contentTrans = Find<Grid>("contentTrans");
    std::vector<InBattleSoldierUIItem*> soldierItemList;
};

} // namespace Pellmark
