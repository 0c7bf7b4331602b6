#pragma once

#include "engine/render/Gpu.h"

namespace Vantor::Engine {

/// A multisampled picture to draw the scene into, which takes the stair-steps out of its edges.
class EdgeSmoother {
public:
    /// Directs drawing here instead of to the frame that is bound, which has that size.
    void Begin(PixelSize frameSize);
    /// Writes the smoothed picture to that frame, and directs drawing back to it.
    void Finish() const;

private:
    void Resize(PixelSize newSize);

    Gpu::Name colors{glGenRenderbuffers, glDeleteRenderbuffers};
    Gpu::Name depths{glGenRenderbuffers, glDeleteRenderbuffers};
    Gpu::Name framebuffer{glGenFramebuffers, glDeleteFramebuffers};
    PixelSize size{0, 0};
    GLint frame = 0;
};

} // namespace Vantor::Engine
