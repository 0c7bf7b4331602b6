/*
 * Draws a canvas in one pass over its widgets and one submission to OpenGL. Draw starts the frame
 * in the atlas and the painter, Paint goes down the widget tree and fills the painter with
 * triangles, and Submit uploads them and draws them batch by batch.
 */
#include "engine/ui/draw/UiRenderer.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Vantor::Engine {

UiRenderer::UiRenderer()
{
    using Vertex = Painter::Vertex;
    // Any change to the fields of Painter::Vertex has to be matched here.
    layout.Describe(vertices, sizeof(Vertex),
                    {{2, GL_FLOAT, offsetof(Vertex, position)},
                     {2, GL_FLOAT, offsetof(Vertex, uv)},
                     {4, GL_UNSIGNED_BYTE, offsetof(Vertex, ink)}});
}

void UiRenderer::Draw(const Canvas& canvas)
{
    const Screen& screen = World::Use<Screen>();
    const Vec2 screenSize(screen.width, screen.height);
    atlas.BeginFrame(screen.width);
    painter.Begin(screenSize, canvas.PixelsPerUnit());
    for (const Canvas::Root& root : canvas.Roots()) {
        if (root.widget && root.widget->IsShown())
            Paint(*root.widget);
    }
    if (!painter.Vertices().empty())
        Submit(screenSize);
}

float UiRenderer::DetailOf(const Widget& widget)
{
    const float scale = std::max(std::abs(widget.Scale().x), std::abs(widget.Scale().y)) * widget.slot.scale;
    // Stores the scale for the next frame, so a second call within one frame would see a steady
    // widget. The first drawing counts as steady. Scales of 1, 1.2, 1.5 and 1.5 in successive
    // frames give 1, 1, 2 and 1.5 before FitScale, so an animation switches between two sizes at
    // most and is sharp again once it stops.
    const bool isSteady = std::exchange(widget.lastDrawnScale, scale).value_or(scale) == scale;
    const float whileScaling = scale > 1.4f ? 2 : 1;
    return widget.FitScale() * (isSteady ? std::clamp(scale, 0.1f, 4.0f) : whileScaling);
}

void UiRenderer::Paint(const Widget& widget)
{
    const Affine toParent = widget.ToParent();
    const float detail = DetailOf(widget);
    if (toParent.IsFlat() || widget.effect.alpha <= 0)
        return;

    // Gives the siblings their state back on every way out, including the return for a clipped
    // widget out of sight, which skips its children too.
    const Painter::Scope scope(painter);
    painter.Transform(toParent, detail);
    painter.Fade(widget.alpha * widget.effect.alpha);
    if (widget.IsGreyed())
        painter.Grey();
    if (widget.clips) {
        if (!painter.Shows(widget.LocalRect()))
            return;
        painter.ClipTo(widget.LocalRect());
    }

    widget.Draw(painter);
    widget.Arrange();
    // Children come after their parent and so lie on top of it. A child entity without a widget
    // hides everything below it.
    for (const Entity* entity : widget.GetEntity().Children()) {
        if (const Widget* child = entity->Find<Widget>(); child && child->IsLocallyShown())
            Paint(*child);
    }
}

void UiRenderer::Submit(Vec2 screenSize)
{
    shader.Use();
    shader.Set("screenSize", screenSize);
    layout.Bind();
    vertices.Upload(painter.Vertices());

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The colours are already multiplied by their alpha, so the source factor is one. With the
    // depth test off, the order of the triangles alone decides what is on top.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Batches lie end to end in the buffer: with 6 and 12 vertices they start at 0 and 6.
    std::size_t first = 0;
    for (const Painter::Batch& batch : painter.Batches()) {
        atlas.Page(batch.page).Bind();
        Gpu::DrawTriangles(first, batch.vertexCount);
        first += batch.vertexCount;
    }
}

} // namespace Vantor::Engine
