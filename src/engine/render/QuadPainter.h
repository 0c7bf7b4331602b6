#pragma once

#include "engine/render/Gpu.h"
#include "engine/render/QuadList.h"

namespace Vantor::Engine {

/// Draws lists of quads from an atlas of the stamps in use.
class QuadPainter {
public:
    QuadPainter();

    /// Blends them over the picture, under whatever depth test is set.
    void Draw(const QuadList& quads, const Viewpoint& viewpoint);

private:
    void AddNewStamps();

    Gpu::Shader shader{"quad"};
    Gpu::Texture atlas;
    Gpu::Buffer vertices;
    Gpu::VertexArray layout;
    int stampsInAtlas = 0;
};

} // namespace Vantor::Engine
