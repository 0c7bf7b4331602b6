/*
 * Builds the two triangles of a quad between two cuts of a ribbon and maps them to the stamp's
 * cell in a square atlas.
 */
#include "engine/render/QuadList.h"

namespace Vantor::Engine {

static_assert(std::size_t{QuadList::AtlasColumns} * QuadList::AtlasColumns == Stamps::Capacity);

void QuadList::Add(Stamp stamp, const Rung& from, const Rung& to)
{
    // Stamp 10 sits in column 2 of row 1, so its u runs from 0.25 to 0.375.
    const Vec2 cell(static_cast<int>(stamp) % AtlasColumns, static_cast<int>(stamp) / AtlasColumns);
    const auto corner = [cell](const Rung& rung, float v) {
        return Vertex{rung.centre + rung.halfWidth * (1 - 2 * v), (cell + Vec2(rung.u, v)) / Vec2(AtlasColumns),
                      rung.ink};
    };
    const Vertex topLeft = corner(from, 0);
    const Vertex bottomRight = corner(to, 1);
    vertices.insert(vertices.end(), {topLeft, corner(from, 1), bottomRight, topLeft, bottomRight, corner(to, 0)});
}

} // namespace Vantor::Engine
