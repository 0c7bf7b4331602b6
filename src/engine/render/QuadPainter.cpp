/*
 * Draws a quad list in one call from a single texture that holds every stamp in use. Each Draw
 * first copies in the stamps that were numbered since the last one, then uploads the vertices and
 * blends them as premultiplied colours in list order.
 */
#include "engine/render/QuadPainter.h"

#include "engine/core/Errors.h"
#include "engine/scene/World.h"

namespace Vantor::Engine {

namespace {

constexpr int CellSize = 128;
/// Smaller copies than this one would mix neighbouring stamps.
constexpr int LastMipLevel = 3;

Bitmap LoadPremultiplied(const std::string& asset)
{
    Bitmap bitmap = Bitmap::Load(asset, PixelSize(CellSize));
    if (bitmap.size != PixelSize(CellSize))
        throw DataError(asset + ": expected a square picture");
    // Premultiplied pixels can be filtered and shrunk without see-through ones bleeding their
    // colour into the edges.
    for (Pixel& pixel : bitmap.pixels)
        pixel = Ink(pixel.ToColor());
    return bitmap;
}

} // namespace

QuadPainter::QuadPainter() : atlas(Bitmap(PixelSize(CellSize * QuadList::AtlasColumns)))
{
    // Both settings go to the texture bound at this moment, which has to be the atlas.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LastMipLevel);

    using Vertex = QuadList::Vertex;
    layout.Describe(vertices, sizeof(Vertex),
                    {{3, GL_FLOAT, offsetof(Vertex, position)},
                     {2, GL_FLOAT, offsetof(Vertex, uv)},
                     {4, GL_UNSIGNED_BYTE, offsetof(Vertex, ink)}});
}

void QuadPainter::Draw(const QuadList& quads, const Viewpoint& viewpoint)
{
    if (quads.Vertices().empty())
        return;

    AddNewStamps();
    atlas.Bind();
    shader.Use();
    shader.Set("viewProjection", viewpoint.viewProjection);
    layout.Bind();
    vertices.Upload(quads.Vertices());

    glDisable(GL_CULL_FACE);
    // The quads are tested against the depth of the scene but leave none of their own, so they
    // cannot hide one another.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // An ink with alpha 0 leaves the picture behind it whole and only adds to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Gpu::DrawTriangles(0, quads.Vertices().size());
    glDepthMask(GL_TRUE);
}

void QuadPainter::AddNewStamps()
{
    const std::vector<std::string>& names = World::Use<Stamps>().Names();
    if (stampsInAtlas == std::ssize(names))
        return;

    // Names are only ever appended, so this count is also the number of the next free cell.
    for (; stampsInAtlas < std::ssize(names); ++stampsInAtlas) {
        const PixelSize cell{stampsInAtlas % QuadList::AtlasColumns, stampsInAtlas / QuadList::AtlasColumns};
        atlas.Write(cell * CellSize, LoadPremultiplied(Stamps::AssetOf(names[stampsInAtlas])));
    }
    glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace Vantor::Engine
