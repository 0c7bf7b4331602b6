#pragma once

#include "engine/core/Color.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Geometry.h"

#include <array>
#include <vector>

namespace Vantor::Engine {

class Atlas;
struct AtlasRegion;
struct Sprite;

/// What a widget draws with, in its own local coordinates. It gathers clipped triangles in screen pixels, y up.
class Painter {
    /// What the widgets round the one being drawn have imposed on it.
    struct State {
        Affine toPixels;
        Rect clip;
        /// The pixels per unit to rasterise for. It holds still while a scale is animated.
        float density = 1;
        float alpha = 1;
        bool isGreyed = false;
        bool isResizing = false;
    };

public:
    /// A corner of a triangle, with a premultiplied colour.
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel ink;
    };

    /// A run of vertices that use one page of the atlas.
    struct Batch {
        int page;
        std::size_t vertexCount;
    };

    /// Undoes, when it ends, the changes of state made since it began.
    class Scope {
    public:
        explicit Scope(Painter& painter) : painter(painter), saved(painter.state) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { painter.state = saved; }

    private:
        Painter& painter;
        State saved;
    };

    explicit Painter(Atlas& atlas) : atlas(atlas) {}

    /// Starts an empty frame whose origin is the centre of the screen.
    void Begin(Vec2 screenSize, float pixelsPerUnit);
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

    /// `detail` scales the size at which sprites and glyphs are rasterised from here on.
    void Transform(const Affine& inner, float detail = 1);
    void ClipTo(const Rect& rect);
    void Fade(float alpha) { state.alpha *= alpha; }
    void Grey() { state.isGreyed = true; }
    /// Makes sprites use a few coarse sizes, instead of being rasterised again for every frame.
    void ExpectResizing() { state.isResizing = true; }

    /// Whether any of that rectangle can be seen.
    bool Shows(const Rect& rect) const;

    void FillRect(const Rect& rect, Color color);
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint);
    /// Brightens the sprite's shape within the band that is crossed by going from one point to the other.
    void DrawGlint(const Sprite& sprite, const Rect& rect, Vec2 from, Vec2 to, float brightness);
    /// `pen` is on the baseline, and `stroke` is how far the glyph is grown all round, in ems.
    void DrawGlyph(char32_t character, Vec2 pen, float fontSize, float stroke, Color color);

private:
    /// The points whose dot product with `normal` is at least `distance`.
    struct HalfPlane {
        Vec2 normal;
        float distance;
    };

    /// A sprite's four grid lines on each axis, in local units and in texels.
    struct SliceGrid {
        std::array<Vec2, 4> lines;
        std::array<Vec2, 4> texels;
    };

    /// Upright and at its rasterised size, so that texels can fall exactly on pixels.
    bool IsSharp() const;
    Vec2 Snapped(Vec2 point) const;
    Pixel Ink(Color color) const;

    PixelSize RasterSize(const Sprite& sprite, Vec2 units) const;
    SliceGrid GridOf(const Sprite& sprite, const Rect& rect) const;
    void AddGrid(const SliceGrid& grid, const AtlasRegion& region, Pixel ink);
    void AddQuad(const Rect& rect, const Rect& uv, int page, Pixel ink);
    void Cut(const HalfPlane& kept);

    Atlas& atlas;
    State state;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<HalfPlane> band;
    std::vector<Vertex> polygon;
    std::vector<Vertex> uncut;
};

} // namespace Vantor::Engine
