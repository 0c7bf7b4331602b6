#pragma once

namespace Vantor::Engine {

/// How a tween's progress follows its time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Exactly 0 at t = 0 and exactly 1 at t = 1; some curves overshoot in between.
float Eased(Ease ease, float t);

} // namespace Vantor::Engine
