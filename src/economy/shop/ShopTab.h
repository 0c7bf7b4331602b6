#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

enum class ShopTabType : std::uint8_t { Pack, Troop, Resource };

/// The tabbed shop's buttons, which slide its pages in and out.
class ShopTab : public View {
public:
    /// There is a page for each ShopTabType.
    ShopTab(Entity& entity, const std::vector<ScrollView*>& pages);

    /// Does nothing on the current tab.
    void SetViewTab(ShopTabType tab);
    ScrollView& CurrentPage() const { return *tabList[IndexOf(currentTab)].page; }

private:
    /// A tab's button with its page.
    struct TabButton {
        Button* tabBut;
        Widget* onImg;
        Text* labelTxt;
        ScrollView* page;
    };

    void OnTabClick(ShopTabType tab);
    void SetOn(const TabButton& tab, float fromX);
    void SetOff(const TabButton& tab, float toX);

    std::vector<TabButton> tabList;
    Color offColor;
    ShopTabType currentTab = ShopTabType::Pack;
};

} // namespace Pellmark
