/*
 * Turns sprite files and font glyphs into premultiplied bitmaps. A sprite is loaded,
 * premultiplied, averaged down one axis at a time and then given its finish. A glyph arrives as
 * coverage at GlyphOversampling times its size, and its samples are summed into the pixels they
 * fall in. Nothing is kept between calls.
 */
#include "engine/ui/draw/Raster.h"

#include "engine/scene/World.h"
#include "engine/ui/draw/Sprites.h"
#include "engine/ui/text/Fonts.h"

#include <algorithm>
#include <cmath>

namespace Vantor::Engine {

namespace {

/// Smaller vector sprites are drawn at twice their size and averaged down, which keeps thin lines even.
constexpr int OversampledBelow = 200;

// Rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 = 100. It has to run
// before any averaging, or the colour of clear pixels would bleed into the edges.
void Premultiply(Bitmap& bitmap)
{
    for (Pixel& pixel : bitmap.pixels) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

/// Averages the first `extent` pixels of each row into `count` pixels, and swaps rows and columns.
Bitmap SqueezedAndTurned(const Bitmap& source, float extent, int count)
{
    Bitmap result({source.size.y, count});
    const float step = extent / static_cast<float>(count);
    for (int y = 0; y < source.size.y; ++y) {
        for (int i = 0; i < count; ++i) {
            const float from = static_cast<float>(i) * step, to = from + step;
            Vec4 sum(0);
            // A source pixel counts by the share of it that lies between the two ends. An extent
            // of 3 and a count of 2 make a step of 1.5, so the first result takes pixel 0 whole
            // and half of pixel 1. The test against the width keeps a rounded-up end from reading
            // past the row.
            for (auto x = static_cast<int>(from); static_cast<float>(x) < to && x < source.size.x; ++x) {
                const Pixel pixel = source.At(x, y);
                const float share = std::min(to, static_cast<float>(x + 1)) - std::max(from, static_cast<float>(x));
                sum += Vec4(pixel.r, pixel.g, pixel.b, pixel.a) * share;
            }
            const glm::u8vec4 mean(glm::min(sum / step + 0.5f, Vec4(255)));
            result.At(y, i) = {mean.r, mean.g, mean.b, mean.a};
        }
    }
    return result;
}

void Apply(Finish finish, Bitmap& bitmap)
{
    if (finish == Finish::Plain)
        return;
    for (Pixel& pixel : bitmap.pixels) {
        pixel =
            finish == Finish::Grey ? Pixel::From(Greyed(pixel.ToColor())) : Pixel{pixel.a, pixel.a, pixel.a, pixel.a};
    }
}

int FloorDivided(int value, int divisor)
{
    // Integer division rounds towards zero, which would put sample -1 in the same pixel as sample
    // 0. Rounding down gives -1 / 2 = -1.
    return static_cast<int>(std::floor(static_cast<float>(value) / static_cast<float>(divisor)));
}

} // namespace

Color Greyed(Color color)
{
    const float light = (0.3f * color.r + 0.59f * color.g + 0.11f * color.b) * 0.92f;
    return {light * 0.96f, light, light * 1.08f, color.a};
}

Bitmap RasteriseSprite(const Sprite& sprite, PixelSize size, Finish finish)
{
    const bool isVector = sprite.file.extension() == ".svg";
    const PixelSize drawnSize = size * (std::max(size.x, size.y) < OversampledBelow ? 2 : 1);
    Bitmap bitmap = Bitmap::Load(std::filesystem::absolute(sprite.file).native(), drawnSize);
    Premultiply(bitmap);

    // A vector picture keeps its proportions, so on one axis it ends within a pixel.
    const Vec2 scales = Vec2(drawnSize) / sprite.size;
    // A 24 by 24 sprite wanted at 30 by 31 is drawn at 60 by 62. The smaller scale is 2.5, so the
    // picture covers 60 by 60, and only those 60 rows are spread over the 31.
    const Vec2 extent = isVector ? sprite.size * std::min(scales.x, scales.y) : Vec2(bitmap.size);
    // The first pass squeezes the width and turns the picture, the second squeezes the height and
    // turns it back. A PNG no wider than the wanted size is left as it is.
    if (bitmap.size != size && (isVector || size.x < bitmap.size.x))
        bitmap = SqueezedAndTurned(SqueezedAndTurned(bitmap, extent.x, size.x), extent.y, size.y);
    Apply(finish, bitmap);
    return bitmap;
}

GlyphPicture RasteriseGlyph(const GlyphKey& key)
{
    const GlyphCoverage glyph = World::Use<Fonts>().Rasterise(key.character, key.size, key.stroke);
    const auto forEachInked = [&](auto visit) {
        for (int y = 0; y < glyph.height; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(glyph.width);
            for (int x = 0; x < glyph.width; ++x) {
                if (const int coverage = glyph.pixels[row + static_cast<std::size_t>(x)]) {
                    visit(PixelSize(FloorDivided(glyph.left + x + key.phase, GlyphOversampling),
                                    FloorDivided(glyph.top + y, GlyphOversampling)),
                          coverage);
                }
            }
        }
    };

    // A glyph without ink leaves both at 0, which gives a clear bitmap of 3 by 3.
    PixelSize min(0), max(0);
    bool isFirst = true;
    forEachInked([&](PixelSize pixel, int) {
        min = isFirst ? pixel : glm::min(min, pixel);
        max = isFirst ? pixel : glm::max(max, pixel);
        isFirst = false;
    });

    // A clear pixel all round keeps the edges smooth when it is turned or scaled.
    GlyphPicture picture{Bitmap(max - min + 3), min - 1};
    forEachInked([&](PixelSize pixel, int coverage) {
        Pixel& target = picture.bitmap.At(pixel.x - picture.corner.x, pixel.y - picture.corner.y);
        // A sample of 255 adds (255 + 1) / 4 = 64, so four of them make 256, which the cap brings
        // to 255. Without the + 1 a full pixel would stop at 252.
        const auto sum = static_cast<std::uint8_t>(
            std::min(255, target.a + (coverage + 1) / (GlyphOversampling * GlyphOversampling)));
        target = {sum, sum, sum, sum};
    });
    return picture;
}

} // namespace Vantor::Engine
