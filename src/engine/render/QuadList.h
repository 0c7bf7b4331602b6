#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Stamps.h"

#include <span>
#include <vector>

namespace Vantor::Engine {

/// Where a frame is seen from, in the world.
struct Viewpoint {
    Vec3 eye{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Mat4 viewProjection{1};
    /// The width of the picture at a distance of one.
    float spread = 1;

    /// The direction at right angles to `along` in which a ribbon at `point` shows its full width.
    Vec3 Across(Vec3 point, Vec3 along) const { return Normalized(glm::cross(eye - point, along)); }
};

/// A colour ready for blending. At `additive` 0 it covers what is behind it, and at 1 it only adds light.
inline Pixel Ink(Color color, float additive = 0)
{
    return Pixel::From({color.r * color.a, color.g * color.a, color.b * color.a, color.a * (1 - additive)});
}

/// Stamped quads in the world, in the order they are to be blended. The renderer draws a whole list in one call.
class QuadList {
public:
    static constexpr int AtlasColumns = 8;

    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Pixel ink;
    };

    /// A cut across a ribbon, `u` of the way from the stamp's left edge to its right.
    struct Rung {
        Vec3 centre;
        Vec3 halfWidth;
        float u;
        Pixel ink;
    };

    /// A whole stamp that reaches `right` and `up` from its centre.
    void Add(Stamp stamp, Vec3 centre, Vec3 right, Vec3 up, Pixel ink)
    {
        Add(stamp, {centre - right, up, 0, ink}, {centre + right, up, 1, ink});
    }

    void Add(Stamp stamp, const Rung& from, const Rung& to);
    void Clear() { vertices.clear(); }

    /// Six for each quad.
    std::span<const Vertex> Vertices() const { return vertices; }

private:
    std::vector<Vertex> vertices;
};

} // namespace Vantor::Engine
