/*
 * Moves pictures between files, SDL surfaces and Bitmap, whose rows lie in memory without gaps.
 * Load decodes an asset into a surface and passes it to ToBitmap, which brings whatever format the
 * decoder chose to RGBA bytes. SavePng goes the other way through a surface made from the bitmap.
 */
#include "engine/render/Bitmap.h"

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"
#include "engine/render/Surface.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Vantor::Engine {

Pixel Pixel::From(Color color)
{
    // Rounds to the nearest step, so a Pixel that goes through ToColor and back is unchanged; 0.5
    // becomes 127.5 and then 128.
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Pixel::ToColor() const
{
    const auto share = [](std::uint8_t byte) { return static_cast<float>(byte) / 255; };
    return {share(r), share(g), share(b), share(a)};
}

Bitmap::Bitmap(PixelSize size, Pixel fill) : size(size), pixels(static_cast<std::size_t>(size.x * size.y), fill) {}

Bitmap Bitmap::Load(std::string_view asset, PixelSize svgSize)
{
    const std::string bytes = Assets::Read(asset);
    const auto close = [](SDL_RWops* stream) { SDL_RWclose(stream); };
    // The stream reads from `bytes` without copying, so `bytes` is declared first and outlives it.
    // An empty asset yields no stream, skips both decoders and ends in the DataError below.
    const std::unique_ptr<SDL_RWops, decltype(close)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));

    Surface surface;
    if (stream && asset.ends_with(".svg"))
        surface.reset(IMG_LoadSizedSVG_RW(stream.get(), svgSize.x, svgSize.y));
    else if (stream)
        surface.reset(IMG_LoadPNG_RW(stream.get()));
    if (!surface)
        throw DataError(fmt::format("{}: expected a picture ({})", asset, SDL_GetError()));
    return ToBitmap(*surface);
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    if (IMG_SavePNG(ViewAsSurface(*this).get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("{}: cannot be written ({})", file.string(), SDL_GetError()));
}

Bitmap ToBitmap(SDL_Surface& surface)
{
    // RGBA32 means the byte order r, g, b, a on any machine, which is the order of Pixel's fields;
    // the memcpy below relies on it.
    const Surface rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        throw FatalError(fmt::format("a picture cannot be converted: {}", SDL_GetError()));

    Bitmap bitmap({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch may exceed the width times four, because SDL can pad its rows, so each row is
        // found by the pitch and copied by itself.
        const char* row = static_cast<const char*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
        std::memcpy(static_cast<void*>(&bitmap.At(0, y)), row, static_cast<std::size_t>(rgba->w) * sizeof(Pixel));
    }
    return bitmap;
}

} // namespace Vantor::Engine
