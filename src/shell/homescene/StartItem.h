/*
 * Switches a star's image between three sprites and blinks it by its alpha; changing the sprite
 * does not stop a blink.
 */
#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// One star of a row, which can blink.
class StartItem : public View {
public:
    using View::View;

    void SetStartOff() { startImg.SetSprite("stars/empty"); }
    void SetStartYellow() { startImg.SetSprite("stars/yellow"); }
    void SetStarRed() { startImg.SetSprite("stars/red"); }

    void DoFade()
    {
        // Back to full alpha first, so that a restarted blink does not swing from a half-faded
        // value.
        StopFadeAnim();
        startImg.FadeTo(0, 0.3f).SetLoops(Forever, LoopType::Yoyo);
    }

    void StopFadeAnim()
    {
        startImg.KillTweens();
        startImg.SetAlpha(1);
    }

private:
    Image& startImg = Root<Image>();
};

} // namespace Pellmark
