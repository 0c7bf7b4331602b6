/*
 * Switches between the shop's pages by sliding and fading the old one out while the new one comes
 * in. A tab's button, highlight, label and page share one index, which is also its ShopTabType
 * value. Clicks and outside callers both go through SetViewTab, which keeps currentTab in step.
 */
#include "economy/shop/ShopTab.h"

#include "shell/audio/SoundController.h"

namespace Pellmark {

namespace {

constexpr float SwitchSeconds = 0.3f;

void Fade(Widget& widget, float alpha)
{
    widget.KillTweens();
    widget.FadeTo(alpha, SwitchSeconds);
}

void Tint(Widget& widget, Color color)
{
    widget.KillTweens();
    widget.TintTo(color, SwitchSeconds);
}

} // namespace

ShopTab::ShopTab(Entity& entity, const std::vector<ScrollView*>& pages) : View(entity)
{
    const auto buttons = FindAll<Button>("tabBut");
    const auto highlights = FindAll("onImg");
    const auto labels = FindAll<Text>("labelTxt");
    for (std::size_t i = 0; i < pages.size(); ++i) {
        tabList.push_back({buttons.at(i), highlights.at(i), labels.at(i), pages[i]});
        buttons[i]->clicked.Add(this, [this, i] { OnTabClick(static_cast<ShopTabType>(i)); });
    }
    // The layout starts on the first tab.
    offColor = labels.back()->GetColor();
}

void ShopTab::OnTabClick(ShopTabType tab)
{
    PlayClick();
    SetViewTab(tab);
}

void ShopTab::SetViewTab(ShopTabType tab)
{
    if (tab == currentTab)
        return;
    // Going to a higher tab with a width of 1000, the new page starts at 1000 and the old one ends
    // at -1000; going back swaps the signs.
    const float offsetX = Root().Size().x * (tab < currentTab ? -1.0f : 1.0f);
    SetOff(tabList[IndexOf(currentTab)], -offsetX);
    SetOn(tabList[IndexOf(tab)], offsetX);
    currentTab = tab;
}

void ShopTab::SetOn(const TabButton& tab, float fromX)
{
    Tint(*tab.labelTxt, Colors::White);
    Fade(*tab.onImg, 1);
    tab.tabBut->SetInteractable(false);

    // Fade has to precede MoveTo, as it kills the page's tweens and would stop a move already
    // begun.
    Fade(*tab.page, 1);
    // The page may still lie on the side it last slid out to, so it is first put on the side it
    // enters from.
    tab.page->SetPosition({fromX, 0});
    tab.page->MoveTo(Vec2(0), SwitchSeconds);
}

void ShopTab::SetOff(const TabButton& tab, float toX)
{
    Tint(*tab.labelTxt, offColor);
    tab.onImg->KillTweens();
    tab.onImg->FadeTo(0, SwitchSeconds).OnComplete({this, [button = tab.tabBut] { button->SetInteractable(true); }});

    Fade(*tab.page, 0);
    tab.page->MoveTo({toX, 0}, SwitchSeconds);
}

} // namespace Pellmark
