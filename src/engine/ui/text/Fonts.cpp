#include "engine/ui/text/Fonts.h"

#include "engine/core/Errors.h"
#include "engine/render/Surface.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Vantor::Engine {

namespace {

constexpr const char* LatinFile = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf";
constexpr const char* ChineseFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// Metrics come in whole pixels, so they are taken at a size where that does not matter.
constexpr int MeasuringSize = 256;
/// Extra space between letters, in ems, which keeps their outlines from clotting.
constexpr float Tracking = 0.015f;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Font Open(const char* file)
{
    Font font(TTF_OpenFont(file, MeasuringSize), TTF_CloseFont);
    if (!font)
        throw DataError(fmt::format("{}: expected a font ({})", file, TTF_GetError()));
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

int AdvanceOf(TTF_Font* font, char32_t character)
{
    int advance = 0;
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
    return advance;
}

/// The library applies a face's kerning only to whole strings, so the pair is measured between two neutral letters.
int KerningOf(TTF_Font* font, char32_t first, char32_t second)
{
    const Uint16 text[] = {'H', static_cast<Uint16>(first), static_cast<Uint16>(second), 'H', 0};
    const auto width = [&](int isKerned) {
        int pixels = 0;
        TTF_SetFontKerning(font, isKerned);
        TTF_SizeUNICODE(font, text, &pixels, nullptr);
        return pixels;
    };
    return width(1) - width(0);
}

/// Adds a fraction of a pixel to every stroke, by filling up the pixels that it partly covers.
void Thicken(GlyphCoverage& glyph)
{
    for (std::uint8_t& coverage : glyph.pixels)
        coverage = static_cast<std::uint8_t>(std::min(255, coverage * 5 / 2));
}

} // namespace

/// One typeface, opened once for measuring and once for rasterising at whatever size is wanted.
struct Fonts::Face {
    Face(const char* file, float scale, float weight)
        : measuring(Open(file)), drawing(Open(file)), scale(scale), weight(weight)
    {
    }

    Font measuring;
    Font drawing;
    /// Its size and its added stroke, in ems, that make it match the other face.
    float scale;
    float weight;
};

Fonts::Fonts()
{
    if (TTF_Init() != 0)
        throw FatalError(fmt::format("Cannot start the font library: {}", TTF_GetError()));
    latin = std::make_unique<Face>(LatinFile, 1.0f, 0.0f);
}

Fonts::~Fonts()
{
    latin.reset();
    chinese.reset();
    TTF_Quit();
}

Fonts::Face& Fonts::FaceFor(char32_t character)
{
    if (TTF_GlyphIsProvided32(latin->measuring.get(), character))
        return *latin;
    if (!chinese)
        chinese = std::make_unique<Face>(ChineseFile, 0.94f, 0.022f);
    return *chinese;
}

bool Fonts::Covers(char32_t character)
{
    Face& face = FaceFor(character);
    return TTF_GlyphIsProvided32(face.measuring.get(), character) != 0;
}

float Fonts::Advance(char32_t character, char32_t next)
{
    const std::uint64_t pair = std::uint64_t{character} << 32 | next;
    const auto known = advances.find(pair);
    return known != advances.end() ? known->second : advances[pair] = Measure(character, next);
}

float Fonts::Measure(char32_t character, char32_t next)
{
    const Face& face = FaceFor(character);
    int pixels = AdvanceOf(face.measuring.get(), character);
    if (next != 0 && &face == latin.get() && &FaceFor(next) == &face)
        pixels += KerningOf(face.measuring.get(), character, next);
    return static_cast<float>(pixels) / MeasuringSize * face.scale + face.weight + Tracking;
}

GlyphCoverage Fonts::Rasterise(char32_t character, int size, int stroke)
{
    const Face& face = FaceFor(character);
    TTF_Font* font = face.drawing.get();
    const auto scaled = [size](float ems) { return static_cast<int>(std::lround(static_cast<float>(size) * ems)); };
    // Rounded down, because any added weight clots a small, dense character.
    stroke += static_cast<int>(static_cast<float>(size) * face.weight);
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, std::max(1, scaled(face.scale)));

    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    GlyphCoverage glyph{.left = std::min(minX, 0) - stroke, .top = -std::max(TTF_FontAscent(font), maxY) - stroke};

    // A stroke is only the band along the edges, so the plain glyph is laid into it.
    for (const int outline : {stroke, 0}) {
        TTF_SetFontOutline(font, outline);
        const Surface layer(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!layer)
            break;
        if (glyph.pixels.empty()) {
            glyph.width = layer->w;
            glyph.height = layer->h;
            glyph.pixels.resize(static_cast<std::size_t>(layer->w) * static_cast<std::size_t>(layer->h));
        }
        const int inset = stroke - outline;
        for (int y = 0; y < std::min(layer->h, glyph.height - inset); ++y) {
            const auto* source = static_cast<const std::uint8_t*>(layer->pixels) + std::ptrdiff_t{y} * layer->pitch;
            std::uint8_t* target = glyph.pixels.data() + std::ptrdiff_t{y + inset} * glyph.width + inset;
            for (int x = 0; x < std::min(layer->w, glyph.width - inset); ++x)
                target[x] = std::max(target[x], source[x]);
        }
        if (outline == 0)
            break;
    }
    if (stroke == 0 && face.weight > 0)
        Thicken(glyph);
    return glyph;
}

} // namespace Vantor::Engine
