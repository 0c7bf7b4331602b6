/*
 * Lays pictures out on one page, row by row in equal cells, blending each over the paper colour.
 */
#include "Collage.h"

#include <glm/common.hpp>

namespace Pellmark::Sheets {

namespace {

constexpr int Gap = 2;

void Paste(Bitmap& page, const Bitmap& picture, PixelSize corner)
{
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            Pixel& pixel = page.At(corner.x + x, corner.y + y);
            pixel = Pixel::From(Over(picture.At(x, y).ToColor(), pixel.ToColor()));
        }
    }
}

} // namespace

// Colours are not premultiplied, so each is weighted by its alpha and the sum divided by the
// result's. A top of alpha 0.5 over an opaque bottom gives their average; two fully transparent
// colours would divide by zero, so the bottom is returned.
Color Over(Color top, Color bottom)
{
    const float showing = bottom.a * (1 - top.a);
    const float alpha = top.a + showing;
    return alpha > 0 ? ((top * top.a + bottom * showing) * (1 / alpha)).WithAlpha(alpha) : bottom;
}

Bitmap Collage(const std::vector<Bitmap>& pictures, int columns, Color paper)
{
    PixelSize cell(Gap);
    for (const Bitmap& picture : pictures)
        cell = glm::max(cell, picture.size + Gap);

    const int count = static_cast<int>(pictures.size());
    // Rounds the rows up: 7 pictures in 3 columns take 3. `columns` must be above zero.
    Bitmap page(cell * PixelSize(columns, (count + columns - 1) / columns), Pixel::From(paper));
    for (int i = 0; i < count; ++i) {
        const Bitmap& picture = pictures[static_cast<std::size_t>(i)];
        Paste(page, picture, cell * PixelSize(i % columns, i / columns) + (cell - picture.size) / 2);
    }
    return page;
}

} // namespace Pellmark::Sheets
