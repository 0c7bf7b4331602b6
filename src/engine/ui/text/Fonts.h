#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Vantor::Engine {

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphCoverage {
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the upper left corner, y down.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> pixels;
};

/// The game's lettering: a heavy Latin face, and a Chinese one for what that lacks. Measuring needs no GL context.
class Fonts {
public:
    /// The height of a capital letter, in ems.
    static constexpr float CapHeight = 0.68f;

    Fonts();
    ~Fonts();

    /// How far the pen moves, in ems, from `character` to `next`, which is 0 at the end of a line.
    float Advance(char32_t character, char32_t next);

    /// One of the two faces draws it; any other character would show as an empty box.
    bool Covers(char32_t character);

    /// The glyph at `size` pixels to the em, grown by `stroke` pixels all round.
    GlyphCoverage Rasterise(char32_t character, int size, int stroke);

private:
    struct Face;

    Face& FaceFor(char32_t character);
    float Measure(char32_t character, char32_t next);

    std::unique_ptr<Face> latin;
    std::unique_ptr<Face> chinese;
    std::unordered_map<std::uint64_t, float> advances;
};

} // namespace Vantor::Engine
