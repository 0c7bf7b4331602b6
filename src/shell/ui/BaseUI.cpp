/*
 * Connects the root panel's show and hide events to the virtual hooks, and refits a pop-up's body
 * each time it starts to show.
 */
#include "shell/ui/BaseUI.h"

#include "platform/Adverts.h"
#include "shell/data/RemoteValues.h"

namespace Pellmark {

BaseUI::BaseUI(Entity& entity) : View(entity)
{
    uiElement.showStarted.Add(this, &BaseUI::KeepClearOfBanner);
    uiElement.showStarted.Add(this, &BaseUI::OnInAnimationStart);
    uiElement.showFinished.Add(this, &BaseUI::OnInAnimationFinish);
    uiElement.hideStarted.Add(this, &BaseUI::OnOutAnimationStart);
    uiElement.hideFinished.Add(this, &BaseUI::OnOutAnimationFinish);
}

void BaseUI::KeepClearOfBanner()
{
    Widget* body = FindOptional<Widget>("body");
    if (!body || !body->Parent())
        return;
    // Taken only once, then restored on each showing, so that the changes below never add up.
    if (!bodyLayout)
        bodyLayout.emplace(body->Position(), body->MinHeight() > 0 ? body->MinHeight() : body->Size().y);
    const auto [position, minHeight] = *bodyLayout;
    body->SetPosition(position);
    body->SetMinHeight(minHeight);
    if (!Remote().isShowBanner)
        return;

    const float banner = Platform::AdvertService::BannerHeight;
    const float screen = body->Parent()->Size().y;
    const float scale = std::min(1.0f, screen / minHeight);
    const float bottom = screen / 2 + position.y - scale * body->Size().y / 2;
    if (bottom >= banner || screen <= banner)
        return;
    // With a screen of 2000, a banner of 200 and a body of 2000, the minimum height becomes 2222
    // and the scale 0.9, which fits the 1800 left; moving up by 100 centres it there.
    body->SetMinHeight(minHeight * screen / (screen - banner));
    body->SetPosition(position + Vec2(0, banner / 2));
}

} // namespace Pellmark
