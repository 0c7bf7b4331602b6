#pragma once

#include "engine/render/Gpu.h"
#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/Painter.h"

namespace Vantor::Engine {

class Canvas;
class Widget;

/// Walks the canvas with a painter and hands the triangles to the GPU. It exists only once something is drawn.
class UiRenderer {
public:
    UiRenderer();

    void Draw(const Canvas& canvas);

private:
    void Paint(const Widget& widget);
    void Submit(Vec2 screenSize);
    static float DetailOf(const Widget& widget);

    Atlas atlas;
    Painter painter{atlas};
    Gpu::Shader shader{"ui"};
    Gpu::Buffer vertices;
    Gpu::VertexArray layout;
};

} // namespace Vantor::Engine
