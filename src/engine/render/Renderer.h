#pragma once

#include "engine/render/Bitmap.h"

#include <memory>

namespace Vantor::Engine {

class Camera;

/// Draws the world's models, shadows, effects and bars: World::Use<Renderer>(). Only drawing needs a Window.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Fills the frame that Window::BeginFrame began with what the main camera sees, or with black without one.
    /// Depth testing and culling are left off for whatever is drawn over it.
    void Draw();

    /// A picture of its own with straight alpha, made from `supersampling` squared samples for each pixel.
    /// It is see-through where the camera's clear colour is.
    Bitmap Photograph(const Camera& camera, PixelSize size, int supersampling);

private:
    class Pipeline;

    Pipeline& GetPipeline();

    std::unique_ptr<Pipeline> pipeline;
};

} // namespace Vantor::Engine
