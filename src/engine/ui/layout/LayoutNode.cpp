/*
 * Converts the attributes of a layout element from text to typed values and reports bad ones with
 * their place. The readers go through Lookup, which also marks an attribute as used, so that
 * ExpectAllRead can find the ones nobody asked for. Lists of numbers share one parser, and names
 * are matched against fixed choices. Part and Set serve the making of nodes, where the attribute
 * set last wins.
 */
#include "engine/ui/layout/LayoutNode.h"

#include "engine/assets/Localization.h"
#include "engine/core/Errors.h"
#include "engine/scene/World.h"
#include "engine/ui/draw/Sprites.h"
#include "engine/ui/layout/Layouts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Vantor::Engine {

// The pointer holds until the next Set, which may move or erase attributes. Even a mere Has marks
// the attribute as used.
const std::string* LayoutNode::Lookup(std::string_view name) const
{
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        return nullptr;
    found->isAccountedFor = true;
    return &found->value;
}

std::string LayoutNode::String(std::string_view name, std::string_view fallback) const
{
    const std::string* value = Lookup(name);
    return value ? *value : std::string(fallback);
}

bool LayoutNode::Flag(std::string_view name, bool fallback) const
{
    // The position among the choices becomes the value: 0 is false and 1 is true. Other spellings,
    // such as "yes" or "1", are errors.
    return Choice(name, {"false", "true"}, fallback);
}

// Returns at least one number, which lets callers use the first without a check. An absent or
// empty attribute fails, so they test Has first.
std::vector<float> LayoutNode::Numbers(std::string_view name, std::string_view expected) const
{
    const std::string text = String(name);
    const char* const end = text.data() + text.size();
    std::vector<float> numbers;
    // In "1, 2.5" the first round stops at the comma, ++next steps over it, and the blank is
    // skipped before 2.5 is read. A blank before a comma is an error, and so is a comma at the
    // end, since no number follows it. The skipping halts at the string's closing zero.
    for (const char* next = text.data();; ++next) {
        while (*next == ' ')
            ++next;
        const auto [stop, error] = std::from_chars(next, end, numbers.emplace_back());
        // from_chars also accepts "inf" and "nan", which would spoil any layout arithmetic.
        if (error != std::errc() || !std::isfinite(numbers.back()) || (stop != end && *stop != ','))
            Fail(name, expected);
        if (stop == end)
            return numbers;
        next = stop;
    }
}

float LayoutNode::Number(std::string_view name, float fallback) const
{
    if (!Has(name))
        return fallback;
    const std::vector<float> numbers = Numbers(name, "a number");
    if (numbers.size() != 1)
        Fail(name, "a number");
    return numbers[0];
}

int LayoutNode::Integer(std::string_view name, int fallback) const
{
    const float number = Number(name, static_cast<float>(fallback));
    // Up to a million a float holds whole numbers exactly, so the cast loses nothing. The fallback
    // passes through the same test.
    if (number != std::floor(number) || std::abs(number) > 1e6f)
        Fail(name, "a whole number");
    return static_cast<int>(number);
}

Vec2 LayoutNode::Pair(std::string_view name, Vec2 fallback) const
{
    if (!Has(name))
        return fallback;
    constexpr std::string_view Expected = "one or two numbers";
    const std::vector<float> numbers = Numbers(name, Expected);
    if (numbers.size() > 2)
        Fail(name, Expected);
    // With one number, front and back are the same element: "8" gives (8, 8).
    return {numbers.front(), numbers.back()};
}

Vec2 LayoutNode::Point(std::string_view name, Vec2 fallback) const
{
    const std::string* value = Lookup(name);
    // An empty value has a zero as its first character, so it goes on to Pair and fails there as a
    // number.
    if (!value || !std::isalpha(static_cast<unsigned char>((*value)[0])))
        return Pair(name, fallback);
    constexpr std::string_view Names[] = {"bottom-left", "bottom",   "bottom-right", "left",     "centre",
                                          "right",       "top-left", "top",          "top-right"};
    const int index = IndexAmong(name, Names);
    // The names run in rows of three from the bottom up. "top" has index 7, so it gives (1, 2) *
    // 0.5 = (0.5, 1).
    return Vec2(index % 3, index / 3) * 0.5f;
}

Insets LayoutNode::Sides(std::string_view name, Insets fallback) const
{
    if (!Has(name))
        return fallback;
    constexpr std::string_view Expected = "one, two or four numbers";
    const std::vector<float> numbers = Numbers(name, Expected);
    const std::size_t count = numbers.size();
    if (count == 3 || count > 4)
        Fail(name, Expected);
    // The remainder repeats a short list: "10,5" gives left 10, top 5, right 10 and bottom 5.
    return {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

Color LayoutNode::Tint(std::string_view name, Color fallback) const
{
    const std::string* value = Lookup(name);
    if (!value)
        return fallback;
    const std::optional<Color> color = World::Use<Layouts>().FindColor(*value);
    if (!color)
        Fail(name, "#RRGGBB, #RRGGBBAA or a colour of the theme");
    return *color;
}

const Sprite* LayoutNode::Picture(std::string_view name, const Sprite* fallback) const
{
    const std::string* value = Lookup(name);
    if (!value)
        return fallback;
    // Differs from an absent attribute: it removes the picture even where there is a fallback.
    if (*value == "none")
        return nullptr;
    const Sprite* sprite = World::Use<Sprites>().Find(*value);
    if (!sprite)
        Fail(name, "the name of a sprite");
    return sprite;
}

std::string LayoutNode::TextKey(std::string_view name) const
{
    std::string key = String(name);
    if (!World::Use<Localization>().Has(key))
        Fail(name, "a key of the text tables");
    return key;
}

int LayoutNode::IndexAmong(std::string_view name, std::span<const std::string_view> choices) const
{
    // The attribute must be present, as Choice and Point make sure, because the result of Lookup
    // is used unchecked.
    const auto found = std::ranges::find(choices, *Lookup(name));
    if (found == choices.end())
        Fail(name, fmt::format("one of {}", fmt::join(choices, ", ")));
    return static_cast<int>(found - choices.begin());
}

LayoutNode LayoutNode::Part(std::string partTag, std::string_view style,
                            std::initializer_list<Handover> handovers) const
{
    LayoutNode part{.tag = std::move(partTag), .place = place};
    // The style comes first, so that an attribute handed over from the element overrules it. An
    // absent one leaves the style's value alone. The part shares the element's place, and errors
    // in it point to the line that was written.
    World::Use<Layouts>().ApplyStyles(part, fmt::format("{} {}", part.tag, style));
    for (const auto& [from, to] : handovers) {
        if (const std::string* value = Lookup(from))
            part.Set({std::string(to), *value});
    }
    return part;
}

void LayoutNode::Set(Attribute attribute)
{
    // The rule works one way only: a width set after a size leaves both in the list.
    std::erase_if(attributes, [&](const Attribute& old) {
        // A later size overrules an earlier width or height.
        return old.name == attribute.name ||
               (attribute.name == "size" && (old.name == "width" || old.name == "height"));
    });
    attributes.push_back(std::move(attribute));
}

void LayoutNode::ExpectAllRead() const
{
    for (const Attribute& attribute : attributes) {
        if (!attribute.isAccountedFor)
            throw DataError(fmt::format("{}: <{}> has no attribute \"{}\"", place, tag, attribute.name));
    }
}

void LayoutNode::Fail(std::string_view attribute, std::string_view expected) const
{
    // With an empty attribute name the message shows the tag alone, as in "<foo>: expected a known
    // element".
    const std::string* value = Lookup(attribute);
    const std::string written = value ? fmt::format(" {}=\"{}\"", attribute, *value) : "";
    throw DataError(fmt::format("{}: <{}{}>: expected {}", place, tag, written, expected));
}

} // namespace Vantor::Engine
