#pragma once

#include "engine/ui/Widget.h"
#include "framework/process/TimedProcess.h"

namespace Vantor::Core::Runtime {

/// Starts a fade at the alpha that the graphic has when the process is made.
struct FromCurrentAlpha {};

/// Takes the alpha of a widget's colour from one value to another.
class FadeProcess : public InterpolateProcess {
public:
    FadeProcess(float duration, Widget& graphic, float startAlpha, float endAlpha)
        : InterpolateProcess(duration, startAlpha, endAlpha), graphic(&graphic)
    {
    }

private:
    void TimeUpdated() override
    {
        if (graphic)
            graphic->SetColor(graphic->GetColor().WithAlpha(CurrentValue()));
    }

    Handle<Widget> graphic;
};

/// Fades a scene in, by clearing the graphic that covers it.
class FadeInProcess : public FadeProcess {
public:
    FadeInProcess(float duration, Widget& graphic, float startAlpha = 1, float endAlpha = 0)
        : FadeProcess(duration, graphic, startAlpha, endAlpha)
    {
    }

    FadeInProcess(float duration, Widget& graphic, FromCurrentAlpha)
        : FadeInProcess(duration, graphic, graphic.GetColor().a)
    {
    }
};

/// Fades a scene out, by bringing up the graphic that covers it.
class FadeOutProcess : public FadeProcess {
public:
    FadeOutProcess(float duration, Widget& graphic, float startAlpha = 0, float endAlpha = 1)
        : FadeProcess(duration, graphic, startAlpha, endAlpha)
    {
    }

    FadeOutProcess(float duration, Widget& graphic, FromCurrentAlpha)
        : FadeOutProcess(duration, graphic, graphic.GetColor().a)
    {
    }
};

/// Fades a picture, after a delay, from the alpha it had at SetInfo.
class SpriteFadeProcess : public DelayedProcess {
public:
    void SetInfo(Widget* newSprite, float targetAlpha, float duration, float delay = 0, Callback<> onComplete = {})
    {
        sprite = newSprite;
        startAlpha = sprite ? sprite->GetColor().a : 0;
        endAlpha = targetAlpha;
        SetTiming(duration, delay, std::move(onComplete));
    }

private:
    bool HasTarget() const override { return static_cast<bool>(sprite); }

    void TimeUpdated(float portion) override
    {
        if (sprite)
            sprite->SetColor(
                sprite->GetColor().WithAlpha(portion == 1 ? endAlpha : Lerp(startAlpha, endAlpha, portion)));
    }

    Handle<Widget> sprite;
    float startAlpha = 0;
    float endAlpha = 0;
};

} // namespace Vantor::Core::Runtime
