/*
 * Runs a looping scale tween and the button's shine together, with the tween's own state telling
 * whether the effect is on.
 */
#include "shell/ui/ButtonEffect.h"

#include "engine/ui/Image.h"
#include "engine/ui/Shine.h"

namespace Pellmark {

void ButtonEffect::ShowButtonEffect(bool isShown, float durationScale)
{
    if (isShown == pulse.IsActive())
        return;
    Shine& shine = button.GetShine();
    shine.SetEnabled(isShown);
    if (isShown) {
        pulse = button.ScaleTo(1.1f, durationScale).SetLoops(Forever, LoopType::Yoyo);
        shine.Play();
    } else {
        pulse.Kill();
        // A killed pulse may leave the button anywhere between its sizes.
        button.SetScale(1);
        shine.Stop();
    }
}

} // namespace Pellmark
