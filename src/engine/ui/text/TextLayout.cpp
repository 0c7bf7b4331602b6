/*
 * Turns UTF-8 text into lines that fit a box. SetText decodes the text and stores each letter's
 * advance in ems, so Fit can try smaller font sizes and break the lines again without measuring
 * anew. SetText has to come before Fit, which leaves the lines, the font size and the total size
 * for the getters.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/scene/World.h"
#include "engine/ui/text/Fonts.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Vantor::Engine {

namespace {

constexpr float ShrinkStep = 2;
/// A box may be this much too small, in canvas units, before it shows.
constexpr float Slack = 0.5f;

constexpr std::u32string_view NeverFirst = U"，。、！？：；）」』》…％,.!?:;)%";
constexpr std::u32string_view NeverLast = U"（「『《(";

bool IsChinese(char32_t character)
{
    return character >= 0x2E80;
}

char32_t TakeCharacter(std::string_view& utf8)
{
    const auto lead = static_cast<unsigned char>(utf8.front());
    // Drops the length marker: 0xE4 has three leading ones, so the mask is 0x1F and 0x04 remains.
    // ASCII has none and passes whole.
    char32_t character = lead & (0xFFu >> std::countl_one(lead));
    for (utf8.remove_prefix(1); !utf8.empty() && IsContinuationByte(utf8.front()); utf8.remove_prefix(1))
        character = character << 6 | (utf8.front() & 0x3F);
    return character;
}

} // namespace

void TextLayout::SetText(std::string_view utf8)
{
    letters.clear();
    while (!utf8.empty())
        letters.push_back({TakeCharacter(utf8), 0});

    Fonts& fonts = World::Use<Fonts>();
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t next = i + 1 < letters.size() ? letters[i + 1].character : 0;
        // A following space or line break counts as the end of a line, so no kerning is asked for;
        // a line break itself keeps advance 0.
        if (letters[i].character != '\n')
            letters[i].advance = fonts.Advance(letters[i].character, next > ' ' ? next : 0);
    }
    isFitted = false;
}

void TextLayout::Fit(const Constraints& newConstraints)
{
    if (std::exchange(isFitted, true) && constraints == newConstraints)
        return;
    constraints = newConstraints;
    fontSize = constraints.fontSize;
    BreakLines();
    while (Overflows() && fontSize > constraints.minFontSize) {
        // The last step is cut short to land on the minimum: from 27 it goes to 26, not 25.
        fontSize = std::max(fontSize - ShrinkStep, constraints.minFontSize);
        BreakLines();
    }
}

bool TextLayout::Overflows() const
{
    return !letters.empty() && (size.x > constraints.box.x + Slack || size.y > constraints.box.y + Slack);
}

void TextLayout::BreakLines()
{
    // A box with room for one line only keeps the text on it, even when it is too long.
    const bool wraps = constraints.wraps && fontSize + LineHeight() <= constraints.box.y + Slack;
    // In ems, like the advances: a box 360 wide at size 36 gives about 10.01.
    const float maxWidth = wraps ? (constraints.box.x + Slack) / fontSize : Unbounded;

    lines.clear();
    size = {0, fontSize};
    for (std::size_t begin = 0; begin < letters.size();) {
        const Line& line = lines.emplace_back(TakeLine(begin, maxWidth));
        size = {std::max(size.x, line.width * fontSize),
                fontSize + static_cast<float>(lines.size() - 1) * LineHeight()};
        begin = line.end;
    }
}

// The index must be at least 1, since the letter before it is read.
bool TextLayout::MayBreakBefore(std::size_t index) const
{
    const char32_t before = letters[index - 1].character, after = letters[index].character;
    if (after == ' ' || NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos)
        return false;
    return before == ' ' || IsChinese(before) || IsChinese(after);
}

TextLayout::Line TextLayout::TakeLine(std::size_t begin, float maxWidth) const
{
    Line upToLastBreak{begin, begin, 0};
    float pen = 0;
    float width = 0;
    for (std::size_t i = begin; i < letters.size(); ++i) {
        if (letters[i].character == '\n')
            return {begin, i + 1, width};
        if (i > begin && MayBreakBefore(i))
            upToLastBreak = {begin, i, width};
        pen += letters[i].advance;
        if (letters[i].character != ' ')
            width = pen;
        // Without an earlier break the line runs on too wide, so each line takes at least one
        // letter and BreakLines comes to an end.
        if (width > maxWidth && upToLastBreak.end > begin)
            return upToLastBreak;
    }
    return {begin, letters.size(), width};
}

} // namespace Vantor::Engine
