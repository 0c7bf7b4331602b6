/*
 * Packs pictures into texture pages, rasterising each when it is first asked for and answering
 * from its maps afterwards. Small pictures go on the shelves of a shared page, and large ones get
 * a page to themselves. The references and page numbers handed out hold until Clear, which
 * BeginFrame may call, so they must not be kept from one frame to the next.
 */
#include "engine/ui/draw/Atlas.h"

#include <algorithm>

namespace Vantor::Engine {

namespace {

constexpr int WidestScreenForSmallPages = 700;
/// Large pictures have a page each, and this many pages in all are kept.
constexpr std::size_t MaxPages = 24;

/// The picture inside a copy of its own edge, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& bitmap)
{
    Bitmap padded(bitmap.size + 2);
    for (int y = 0; y < padded.size.y; ++y) {
        for (int x = 0; x < padded.size.x; ++x)
            padded.At(x, y) =
                bitmap.At(std::clamp(x - 1, 0, bitmap.size.x - 1), std::clamp(y - 1, 0, bitmap.size.y - 1));
    }
    return padded;
}

} // namespace

void Atlas::BeginFrame(int screenWidth)
{
    // Clear sets both counts to 0, so the first frame after it sets the measure. If that frame
    // fills 1 shared page, a later spill onto a second clears the atlas at the next BeginFrame.
    if (sharedPagesNeeded == 0)
        sharedPagesNeeded = sharedPages;
    if (std::exchange(width, screenWidth) != screenWidth || sharedPages > sharedPagesNeeded || pages.size() > MaxPages)
        Clear();
}

void Atlas::Clear()
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    pageSize = std::min(largest, width <= WidestScreenForSmallPages ? 2048 : 4096);
    sharedPages = sharedPagesNeeded = 0;
    pages.clear();
    shelves.clear();
    white.reset();
    sprites.clear();
    glyphs.clear();
}

const AtlasRegion& Atlas::White()
{
    if (!white)
        white = Add(Bitmap({1, 1}, {255, 255, 255, 255}));
    return *white;
}

const AtlasRegion& Atlas::SpriteAt(const Sprite& sprite, PixelSize size, Finish finish)
{
    const auto [entry, isNew] = sprites.try_emplace({&sprite, size.x, size.y, finish});
    if (isNew)
        entry->second = Add(RasteriseSprite(sprite, size, finish));
    return entry->second;
}

const AtlasRegion& Atlas::Glyph(const GlyphKey& key)
{
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (isNew) {
        const auto [bitmap, corner] = RasteriseGlyph(key);
        entry->second = Add(bitmap);
        entry->second.box = {Vec2(corner.x, -corner.y - bitmap.size.y), Vec2(corner.x + bitmap.size.x, -corner.y)};
    }
    return entry->second;
}

AtlasRegion Atlas::Add(const Bitmap& bitmap)
{
    const Bitmap padded = Padded(bitmap);
    const bool isLarge = padded.size.x > pageSize / 2 || padded.size.y > pageSize / 4;
    // Reserve may open a new shared page, so sharedPage is read after it. With pages of 2048,
    // anything over 1024 wide or 512 high, padding included, counts as large.
    const PixelSize corner = isLarge ? PixelSize(0) : Reserve(padded.size);
    const int page = isLarge ? AddPage(padded.size) : sharedPage;

    Gpu::Texture& texture = pages[static_cast<std::size_t>(page)];
    texture.Write(corner, padded);
    // The 1 skips the padding. Bitmap rows run downwards, so the v values are swapped to put the
    // lower left corner first.
    const Vec2 first = Vec2(corner + 1) / Vec2(texture.Size());
    const Vec2 last = Vec2(corner + 1 + bitmap.size) / Vec2(texture.Size());
    return {page, {{first.x, last.y}, {last.x, first.y}}};
}

int Atlas::AddPage(PixelSize size)
{
    pages.emplace_back(size);
    return static_cast<int>(pages.size()) - 1;
}

PixelSize Atlas::Reserve(PixelSize size)
{
    // A shelf much higher than the picture would waste space. A height of 20 accepts shelves from
    // 20 to 38 and otherwise starts one of 24.
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) {
        return size.y <= each.height && each.height <= size.y * 3 / 2 + 8 && each.next.x + size.x <= pageSize;
    });
    if (shelf == shelves.end()) {
        const int height = (size.y + 7) / 8 * 8;
        // With no shelves the top is the page size, which forces a new page.
        int top = shelves.empty() ? pageSize : shelves.back().next.y + shelves.back().height;
        if (top + height > pageSize) {
            sharedPage = AddPage(PixelSize(pageSize));
            ++sharedPages;
            shelves.clear();
            top = 0;
        }
        shelf = shelves.insert(shelves.end(), {{0, top}, height});
    }
    return std::exchange(shelf->next, shelf->next + PixelSize(size.x, 0));
}

} // namespace Vantor::Engine
