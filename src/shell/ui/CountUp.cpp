/*
 * Swaps a still text for an animated twin during a roll, with Set serving both as the direct path
 * and as the clean-up that ends a roll.
 */
#include "shell/ui/CountUp.h"

#include <cmath>

namespace Pellmark {

namespace {

constexpr float RollSeconds = 0.7f;

} // namespace

void CountUp::Set(int number)
{
    value = number;
    text.SetNumber(number);
    text.SetColor(text.GetColor().WithAlpha(1));
    twin.KillTweens();
    twin.SetActive(false);
}

void CountUp::RollTo(int number)
{
    // Read before Set overwrites the value, which the roll then uses as its end.
    const double from = value;
    Set(number);
    if (from == number)
        return;

    const auto show = [this, from](float t) {
        twin.SetNumber(std::llround(std::lerp(from, value, t)));
        // The swell peaks at 1.25 halfway and is back to 1 at both ends.
        twin.SetScale(1 + t * (1 - t));
    };
    show(0);
    text.SetColor(text.GetColor().WithAlpha(0));
    twin.SetActive(true);
    Tweens::Progress(twin.GetEntity(), RollSeconds, show).OnComplete({&twin, [this] { Set(value); }});
}

} // namespace Pellmark
