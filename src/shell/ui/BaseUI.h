#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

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
    Panel& uiElement = Root<Panel>();
};

} // namespace Pellmark
