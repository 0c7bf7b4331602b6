#pragma once

#include "engine/render/Gpu.h"
#include "engine/ui/draw/Raster.h"

#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace Vantor::Engine {

/// Where a picture lies in the atlas.
struct AtlasRegion {
    int page = 0;
    /// From its lower left corner to its upper right.
    Rect uv;
    /// For a glyph, its pixels as seen from the pen, y up.
    Rect box;
};

/// Rasterises sprites and glyphs when they are first wanted, and packs them into as few textures as it can.
class Atlas {
public:
    /// Starts afresh when the screen has changed its width, or when pictures of the past have spilt onto more pages.
    void BeginFrame(int screenWidth);

    const AtlasRegion& White();
    const AtlasRegion& SpriteAt(const Sprite& sprite, PixelSize size, Finish finish);
    const AtlasRegion& Glyph(const GlyphKey& key);

    const Gpu::Texture& Page(int index) const { return pages[static_cast<std::size_t>(index)]; }

private:
    /// A strip of the shared page that is filled from left to right.
    struct Shelf {
        PixelSize next;
        int height;
    };

    void Clear();
    AtlasRegion Add(const Bitmap& bitmap);
    int AddPage(PixelSize size);
    PixelSize Reserve(PixelSize size);

    std::vector<Gpu::Texture> pages;
    std::vector<Shelf> shelves;
    int width = 0;
    int pageSize = 0;
    int sharedPage = 0;
    int sharedPages = 0;
    /// What one frame needs by itself, known a frame after a fresh start.
    int sharedPagesNeeded = 0;

    std::optional<AtlasRegion> white;
    std::map<std::tuple<const Sprite*, int, int, Finish>, AtlasRegion> sprites;
    std::map<GlyphKey, AtlasRegion> glyphs;
};

} // namespace Vantor::Engine
