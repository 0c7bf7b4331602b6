/*
 * Turns rectangles, sprites and glyphs into triangles in pixels, batched by atlas page in painting
 * order. Begin must come first, since it sets the transform, clip and density that the other calls
 * build on. A drawing call skips what lies outside the clip, fetches its picture from the atlas
 * and ends in AddQuad, which cuts it to the clip and adds the vertices. Where the transform is
 * sharp, pictures are also aligned to the pixels.
 */
#include "engine/ui/draw/Painter.h"

#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/Sprites.h"

#include <algorithm>
#include <cmath>

namespace Vantor::Engine {

namespace {

/// No picture is rasterised larger than this, in pixels.
constexpr float MaxRasterExtent = 2400;

/// How a sliced sprite's borders shrink or grow to suit a box.
float BorderScale(const Sprite& sprite, Vec2 box)
{
    const Vec2 borders = sprite.slice.Total();
    for (int axis = 0; axis < 2; ++axis) {
        // An axis without borders has to fit the box as a whole: a sprite 30 high in a box 60 high
        // gives 2. With borders on both axes, they shrink just when they would overlap.
        if (borders[axis] == 0)
            return box[axis] / sprite.size[axis];
    }
    return std::min({1.0f, box.x / borders.x, box.y / borders.y});
}

} // namespace

void Painter::Begin(Vec2 screenSize, float pixelsPerUnit)
{
    state = {{glm::mat2(pixelsPerUnit), screenSize * 0.5f}, {Vec2(0), screenSize}, pixelsPerUnit};
    vertices.clear();
    batches.clear();
}

void Painter::Transform(const Affine& inner, float detail)
{
    state.toPixels = state.toPixels * inner;
    state.density *= detail;
}

void Painter::ClipTo(const Rect& rect)
{
    state.clip = Intersection(state.clip, state.toPixels.Bounds(rect));
}

bool Painter::Shows(const Rect& rect) const
{
    const Vec2 shown = Intersection(state.toPixels.Bounds(rect), state.clip).Size();
    return shown.x > 0 && shown.y > 0;
}

bool Painter::IsSharp() const
{
    // Sharp means that one unit covers density pixels on both axes, with no turn, flip or scaling
    // that the density does not account for.
    const glm::mat2 error = state.toPixels.linear / state.density - glm::mat2(1);
    return glm::length(error[0]) + glm::length(error[1]) < 1e-4f;
}

Vec2 Painter::Snapped(Vec2 point) const
{
    if (!IsSharp())
        return point;
    // The nudge keeps a point that lies exactly between two pixels from flickering with rounding errors.
    const Vec2 pixel = state.toPixels(point);
    return point + (glm::round(pixel + 0.01f) - pixel) / state.density;
}

Pixel Painter::Ink(Color color) const
{
    const float alpha = std::clamp(color.a * state.alpha, 0.0f, 1.0f);
    const Color toned = state.isGreyed ? Greyed(color) : color;
    // The colour is premultiplied: red 0.8 at alpha 0.5, under a state alpha of 0.5, becomes red
    // 0.2 and alpha 0.25.
    return Pixel::From((toned * alpha).WithAlpha(alpha));
}

void Painter::FillRect(const Rect& rect, Color color)
{
    if (color.a <= 0 || !Shows(rect))
        return;
    const AtlasRegion& white = atlas.White();
    AddQuad(rect, {white.uv.Centre(), white.uv.Centre()}, white.page, Ink(color));
}

PixelSize Painter::RasterSize(const Sprite& sprite, Vec2 units) const
{
    Vec2 pixels = units * state.density;
    const Vec2 scales = pixels / sprite.size;
    const float least = std::min(scales.x, scales.y), most = std::max(scales.x, scales.y);
    // While resizing, the scale is raised to a power of two, so 0.6 and 0.9 share the raster of
    // scale 1 and the atlas does not gain one for each step. Otherwise an uneven stretch takes the
    // larger scale, up to twice the smaller.
    if (state.isResizing)
        pixels = sprite.size * std::exp2(std::ceil(std::log2(least)));
    else if (most > least * 1.01f)
        pixels = sprite.size * std::min(most, least * 2);
    pixels *= std::min(1.0f, MaxRasterExtent / std::max(pixels.x, pixels.y));
    return glm::max(glm::round(pixels), Vec2(1));
}

Painter::SliceGrid Painter::GridOf(const Sprite& sprite, const Rect& rect) const
{
    const Vec2 min = Snapped(rect.min);
    if (!sprite.IsSliced()) {
        const Vec2 raster = RasterSize(sprite, rect.Size());
        // Rounding the size instead of snapping both corners keeps it from changing by a pixel as
        // the sprite moves. The doubled lines leave the outer cells empty, and AddGrid skips
        // those.
        const Vec2 max = min + (IsSharp() ? glm::round(rect.Size() * state.density) / state.density : rect.Size());
        return {{min, min, max, max}, {Vec2(0), Vec2(0), raster, raster}};
    }

    const Vec2 max = Snapped(rect.max);
    const Vec2 drawnSize = sprite.size * BorderScale(sprite, rect.Size());
    const Vec2 raster = RasterSize(sprite, drawnSize);
    const Vec2 texelsPerUnit = raster / sprite.size;
    const Vec2 low = glm::round(Vec2(sprite.slice.left, sprite.slice.bottom) * texelsPerUnit);
    const Vec2 high = glm::round(Vec2(sprite.slice.right, sprite.slice.top) * texelsPerUnit);
    Vec2 texelSize = state.isResizing ? drawnSize / raster : Vec2(1 / state.density);
    // Borders that together exceed the rectangle are squeezed: 30 texels in 24 units get at most
    // 0.8 each. The lower bound of 1 avoids a division by zero on an axis without borders.
    texelSize = glm::min(texelSize, (max - min) / glm::max(low + high, Vec2(1)));
    return {{min, min + low * texelSize, max - high * texelSize, max}, {Vec2(0), low, raster - high, raster}};
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint)
{
    if (tint.a <= 0 || !Shows(rect))
        return;
    const SliceGrid grid = GridOf(sprite, rect);
    AddGrid(grid, atlas.SpriteAt(sprite, grid.texels[3], state.isGreyed ? Finish::Grey : Finish::Plain), Ink(tint));
}

void Painter::DrawGlint(const Sprite& sprite, const Rect& rect, Vec2 from, Vec2 to, float brightness)
{
    if (!Shows(rect))
        return;
    from = state.toPixels(from);
    to = state.toPixels(to);
    // Two half planes keep what lies between the points. From (0, 0) to (10, 0) they are 10x >= 0
    // and -10x >= -100. AddQuad cuts each quad by them in pixels, hence the mapping before and the
    // clearing after.
    band = {{to - from, glm::dot(to - from, from)}, {from - to, glm::dot(from - to, to)}};
    const SliceGrid grid = GridOf(sprite, rect);
    AddGrid(grid, atlas.SpriteAt(sprite, grid.texels[3], Finish::Silhouette), Ink(Colors::White.WithAlpha(brightness)));
    band.clear();
}

void Painter::AddGrid(const SliceGrid& grid, const AtlasRegion& region, Pixel ink)
{
    const auto uvAt = [&](std::size_t column, std::size_t row) {
        return region.uv.min + region.uv.Size() * Vec2(grid.texels[column].x, grid.texels[row].y) / grid.texels[3];
    };
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell{{grid.lines[column].x, grid.lines[row].y},
                            {grid.lines[column + 1].x, grid.lines[row + 1].y}};
            if (cell.Size().x > 0 && cell.Size().y > 0)
                AddQuad(cell, {uvAt(column, row), uvAt(column + 1, row + 1)}, region.page, ink);
        }
    }
}

void Painter::DrawGlyph(char32_t character, Vec2 pen, float fontSize, float stroke, Color color)
{
    if (!Shows(CentredRect(Vec2(fontSize * 3), pen)))
        return;
    // The baseline falls on a pixel, and the pen on the nearest part of one, which keeps the spacing even.
    int phase = 0;
    if (IsSharp()) {
        const Vec2 pixel = state.toPixels(pen);
        // With an oversampling of 4, a pen at pixel 10.3 gives 41 steps, a whole pixel of 10 and a
        // phase of 1. Flooring keeps the phase from going negative left of the screen.
        const float steps = std::round(pixel.x * GlyphOversampling);
        const float whole = std::floor(steps / GlyphOversampling);
        phase = static_cast<int>(steps - whole * GlyphOversampling);
        pen += (Vec2(whole, std::round(pixel.y)) - pixel) / state.density;
    }
    const float size = std::max(1.0f, std::round(fontSize * state.density * GlyphOversampling));
    const AtlasRegion& region =
        atlas.Glyph({character, static_cast<int>(size), static_cast<int>(std::round(stroke * size)), phase});
    AddQuad({pen + region.box.min / state.density, pen + region.box.max / state.density}, region.uv, region.page,
            Ink(color));
}

void Painter::AddQuad(const Rect& rect, const Rect& uv, int page, Pixel ink)
{
    const Affine& toPixels = state.toPixels;
    polygon = {{toPixels(rect.min), uv.min, ink},
               {toPixels({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, ink},
               {toPixels(rect.max), uv.max, ink},
               {toPixels({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, ink}};

    // Clipping here instead of by scissor lets a whole screen go into one draw call.
    if (const Rect bounds = toPixels.Bounds(rect); Intersection(bounds, state.clip) != bounds) {
        Cut({{1, 0}, state.clip.min.x});
        Cut({{0, 1}, state.clip.min.y});
        Cut({{-1, 0}, -state.clip.max.x});
        Cut({{0, -1}, -state.clip.max.y});
    }
    for (const HalfPlane& side : band)
        Cut(side);

    // A polygon of n corners becomes a fan of n - 2 triangles, and one that was cut away adds
    // nothing. A quad joins just the last batch, since reordering would change what covers what.
    for (std::size_t corner = 2; corner < polygon.size(); ++corner) {
        vertices.insert(vertices.end(), {polygon[0], polygon[corner - 1], polygon[corner]});
        if (batches.empty() || batches.back().page != page)
            batches.push_back({page, 0});
        batches.back().vertexCount += 3;
    }
}

void Painter::Cut(const HalfPlane& kept)
{
    uncut.swap(polygon);
    polygon.clear();
    for (std::size_t i = 0; i < uncut.size(); ++i) {
        const Vertex& from = uncut[i];
        const Vertex& to = uncut[(i + 1) % uncut.size()];
        const float fromDepth = glm::dot(kept.normal, from.position) - kept.distance;
        const float toDepth = glm::dot(kept.normal, to.position) - kept.distance;
        if (fromDepth >= 0)
            polygon.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // One depth is at least 0 and the other below it, so the divisor cannot be 0. Depths
            // of 3 and -1 cross at t = 0.75.
            const float t = fromDepth / (fromDepth - toDepth);
            polygon.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.ink});
        }
    }
}

} // namespace Vantor::Engine
