#pragma once

#include "engine/render/Bitmap.h"

#include <compare>

namespace Vantor::Engine {

struct Sprite;

/// Variants of a sprite are separate pictures, which keeps the fragment shader trivial.
enum class Finish { Plain, Grey, Silhouette };

/// Glyphs are drawn this many times too large and averaged down, so that they can start between two pixels.
inline constexpr int GlyphOversampling = 2;

/// One picture of one character. Its numbers are in oversampled pixels.
struct GlyphKey {
    char32_t character;
    int size;
    int stroke;
    /// How far right of a whole pixel the pen is.
    int phase;

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the generated comparison's 0 for a null pointer
    auto operator<=>(const GlyphKey&) const = default;
};

/// A glyph in white, and the way from the pen to its upper left corner, y down.
struct GlyphPicture {
    Bitmap bitmap;
    PixelSize corner{0, 0};
};

Color Greyed(Color color);

// Both give premultiplied pixels.

/// At that size, or at its own when it is a smaller PNG.
Bitmap RasteriseSprite(const Sprite& sprite, PixelSize size, Finish finish);
GlyphPicture RasteriseGlyph(const GlyphKey& key);

} // namespace Vantor::Engine
