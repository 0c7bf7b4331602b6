#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

#include <optional>
#include <utility>

namespace Pellmark {

/// The base of every panel: a view whose root shows and hides with an animation, and four hooks along the way.
class BaseUI : public View {
public:
    explicit BaseUI(Entity& entity);

    Panel& UiElement() const { return uiElement; }
    bool IsVisible() const { return uiElement.IsVisible(); }

    void Show() { uiElement.Show(); }
    void Hide() { uiElement.Hide(); }
    /// What close buttons are bound to.
    void CloseUIElement() { Hide(); }

protected:
    virtual void OnInAnimationStart() {}
    virtual void OnInAnimationFinish() {}
    virtual void OnOutAnimationStart() {}
    /// Where most queued pop-ups ask the queue for the next one.
    virtual void OnOutAnimationFinish() {}

private:
    /// A pop-up whose body would reach down under the banner advert is shrunk and raised into the room above it.
    void KeepClearOfBanner();

    Panel& uiElement = Root<Panel>();
    /// The body's own place and minimum height, for a pop-up.
    std::optional<std::pair<Vec2, float>> bodyLayout;
};

} // namespace Pellmark
