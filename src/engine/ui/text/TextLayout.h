#pragma once

#include "engine/core/Math.h"

#include <limits>
#include <string_view>
#include <vector>

namespace Vantor::Engine {

/// A text broken into lines at the largest size that fits a box.
class TextLayout {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    /// What a text has to fit into, and how.
    struct Constraints {
        Vec2 box{Unbounded};
        float fontSize = 36;
        float minFontSize = 26;
        float lineSpacing = 1.2f;
        bool wraps = true;

        bool operator==(const Constraints&) const = default;
    };

    /// A character and how far the pen moves after it, in ems.
    struct Letter {
        char32_t character;
        float advance;
    };

    /// A run of letters and its width in ems.
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    void SetText(std::string_view utf8);
    /// Does nothing when neither the text nor the constraints have changed.
    void Fit(const Constraints& newConstraints);

    const std::vector<Letter>& Letters() const { return letters; }
    const std::vector<Line>& Lines() const { return lines; }
    float FontSize() const { return fontSize; }
    float LineHeight() const { return fontSize * constraints.lineSpacing; }
    Vec2 Size() const { return size; }
    bool Overflows() const;

private:
    void BreakLines();
    bool MayBreakBefore(std::size_t index) const;
    Line TakeLine(std::size_t begin, float maxWidth) const;

    std::vector<Letter> letters;
    std::vector<Line> lines;
    Constraints constraints;
    float fontSize = 0;
    Vec2 size{0};
    bool isFitted = false;
};

/// Whether that byte of UTF-8 text carries on the character before it.
constexpr bool IsContinuationByte(char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace Vantor::Engine
