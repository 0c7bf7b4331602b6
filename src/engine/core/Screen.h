#pragma once

namespace Vantor::Engine {

/// The surface the game is drawn on: World::Use<Screen>(). Whoever owns the window keeps it up to date.
struct Screen {
    int width = 540;
    int height = 960;
    float dpi = 240;

    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

} // namespace Vantor::Engine
