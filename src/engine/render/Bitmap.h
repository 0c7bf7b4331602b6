#pragma once

#include "engine/core/Color.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Vantor::Engine {

using PixelSize = glm::ivec2;

/// A colour in four bytes, as textures and vertices hold it.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Channels outside 0 to 1 are clamped.
    static Pixel From(Color color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(PixelSize size, Pixel fill = {});

    /// Reads a PNG or SVG asset with straight alpha. An SVG is rasterised to fit `svgSize` when one is given.
    static Bitmap Load(std::string_view asset, PixelSize svgSize = {0, 0});

    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    Pixel At(int x, int y) const { return pixels[IndexOf(x, y)]; }

    std::size_t IndexOf(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x);
    }

    PixelSize size{0, 0};
    std::vector<Pixel> pixels;
};

} // namespace Vantor::Engine
