#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Vantor::Engine {

class Painter;
struct Sprite;

/// A band of light that sweeps over an image or a button, within its shape: Image::GetShine().
/// It shows while it plays and is enabled.
class Shine : public Component {
public:
    using Component::Component;

    void Play();
    void Stop() { startTime.reset(); }
    bool IsPlaying() const { return startTime.has_value(); }

    void Draw(Painter& painter, const Sprite& sprite, const Rect& rect) const;

    bool loops = true;
    /// Seconds of one sweep, and between two.
    float duration = 0.8f;
    float loopDelay = 1;
    /// The band's lean in degrees.
    float rotation = 45;
    float brightness = 0.5f;

private:
    std::optional<double> startTime;
};

} // namespace Vantor::Engine
