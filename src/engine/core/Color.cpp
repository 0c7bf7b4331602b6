/*
 * Turns hex colour text into channel values, giving nothing when a digit is invalid or the length
 * is wrong.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace Vantor::Engine {

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // With eight digits the alpha is the lowest byte: "#FF000080" gives red at alpha 128/255.
    return text.size() == 7 ? Rgb(bits) : Rgb(bits >> 8).WithAlpha(static_cast<float>(bits & 0xFF) / 255);
}

} // namespace Vantor::Engine
