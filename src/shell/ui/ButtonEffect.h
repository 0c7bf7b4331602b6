#pragma once

#include "engine/tween/Tween.h"
#include "shell/core/Prelude.h"

namespace Vantor::Engine {
class Image;
}

namespace Pellmark {

/// The pulse and shine that draw the eye to a video button.
class ButtonEffect {
public:
    explicit ButtonEffect(Image& button) : button(button) {}

    /// `durationScale` is the seconds of half a pulse. An effect that already runs is left as it is.
    void ShowButtonEffect(bool isShown, float durationScale = 1);

private:
    Image& button;
    Tween pulse;
};

} // namespace Pellmark
