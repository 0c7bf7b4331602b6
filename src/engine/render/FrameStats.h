#pragma once

namespace Vantor::Engine {

/// What the frame being drawn has cost so far: World::Use<FrameStats>(). Window::BeginFrame resets it.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

} // namespace Vantor::Engine
