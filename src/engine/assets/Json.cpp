/*
 * Wraps a parsed JSON tree in small handles that check what they read and name the spot when it is
 * wrong. Each handle holds a pointer to its value, which shares ownership of the whole tree, and
 * the text of its place. Going down through operator[], Items or Members extends the place and
 * copies no JSON. The ReadInto overloads do the conversions behind Get, and failures go through
 * Fail, which throws a DataError.
 */
#include "engine/assets/Json.h"

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace Vantor::Engine {

namespace {

using Value = nlohmann::ordered_json;

/// Deeper than any file of ours, and shallow enough that hostile text cannot exhaust the stack.
constexpr int MaxDepth = 32;

std::shared_ptr<const Value> Share(Value value)
{
    return std::make_shared<Value>(std::move(value));
}

// The source ends with a colon, so the first member follows a space and later ones a dot:
// "a.json:" becomes "a.json: levels", then "a.json: levels.name".
std::string MemberPlace(const std::string& place, std::string_view key)
{
    return fmt::format("{}{}{}", place, place.ends_with(':') ? " " : ".", key);
}

} // namespace

Json Json::Load(std::string_view asset)
{
    return Parse(Assets::Read(asset), asset);
}

Json Json::Parse(std::string_view text, std::string_view source)
{
    const auto limitDepth = [source](int depth, Value::parse_event_t, Value&) {
        // Throws from inside the parser, because returning false would merely drop the value and
        // go on.
        if (depth > MaxDepth)
            throw DataError(fmt::format("{}: expected at most {} levels of nesting", source, MaxDepth));
        return true;
    };
    try {
        return {Share(Value::parse(text, limitDepth)), fmt::format("{}:", source)};
    } catch (const Value::exception& error) {
        // The library starts its messages with a tag such as "[json.exception.parse_error.101] ".
        // The text after it is kept, up to 200 characters.
        const std::string_view message = error.what();
        throw DataError(fmt::format("{}: {}", source, message.substr(message.find("] ") + 2, 200)));
    }
}

Json Json::Object(const std::vector<Member>& members)
{
    Value object = Value::object();
    // The values are copied into the new tree. A repeated key keeps its first position and takes
    // the last value.
    for (const auto& [key, member] : members)
        object[key] = *member.value;
    return {Share(std::move(object)), ""};
}

Json Json::Array(const std::vector<Json>& items)
{
    Value array = Value::array();
    for (const Json& item : items)
        array.push_back(*item.value);
    return {Share(std::move(array)), ""};
}

Json::Json() : value(Share(nullptr)) {}
Json::Json(bool flag) : value(Share(flag)) {}
Json::Json(std::int64_t number) : value(Share(number)) {}
Json::Json(std::uint64_t number) : value(Share(number)) {}
Json::Json(double number) : value(Share(number)) {}
Json::Json(std::string_view text) : value(Share(std::string(text))) {}
Json::Json(std::shared_ptr<const Value> value, std::string place) : value(std::move(value)), place(std::move(place)) {}

std::string Json::DumpIndented() const
{
    // Invalid UTF-8 is written as the replacement character; the library's default would throw.
    return value->dump(4, ' ', false, Value::error_handler_t::replace);
}

std::string Json::Dump() const
{
    return value->dump(-1, ' ', false, Value::error_handler_t::replace);
}

bool Json::IsNull() const
{
    return value->is_null();
}
bool Json::IsBool() const
{
    return value->is_boolean();
}
bool Json::IsInteger() const
{
    return value->is_number_integer();
}
bool Json::IsNumber() const
{
    return value->is_number();
}
bool Json::IsString() const
{
    return value->is_string();
}
bool Json::IsArray() const
{
    return value->is_array();
}
bool Json::IsObject() const
{
    return value->is_object();
}

bool Json::Has(std::string_view key) const
{
    // On anything but an object, find gives the end, so the answer is false without an error.
    const auto member = value->find(std::string(key));
    return member != value->end() && !member->is_null();
}

Json Json::operator[](std::string_view key) const
{
    Expect(IsObject(), "an object");
    const auto member = value->find(std::string(key));
    if (member == value->end())
        Fail(fmt::format("a member \"{}\"", key));
    // The pointer aims at the member but shares ownership of the tree, so the result may outlive
    // this handle. A member that is null is returned here, although Has denies it.
    return {{value, &*member}, MemberPlace(place, key)};
}

std::vector<Json> Json::Items() const
{
    Expect(IsArray(), "a list");
    std::vector<Json> items;
    items.reserve(value->size());
    // The size before the append is the index of the item, so the first one of "levels" is
    // "levels[0]".
    for (const Value& item : *value)
        items.push_back(Json({value, &item}, fmt::format("{}[{}]", place, items.size())));
    return items;
}

std::vector<Json::Member> Json::Members() const
{
    Expect(IsObject(), "an object");
    std::vector<Member> members;
    members.reserve(value->size());
    // Iterates by reference, since the handles keep the addresses of values inside the tree.
    for (const auto& [key, member] : value->get_ref<const Value::object_t&>())
        members.emplace_back(key, Json({value, &member}, MemberPlace(place, key)));
    return members;
}

void Json::Expect(bool holds, std::string_view expected) const
{
    if (!holds)
        Fail(expected);
}

void Json::Fail(std::string_view expected) const
{
    throw DataError(fmt::format("{}{} expected {}", place, place.ends_with(':') ? "" : ":", expected));
}

void Json::FailRange(double min, double max) const
{
    Fail(fmt::format("a number from {} to {}", min, max));
}

std::size_t Json::ReadChoice(const char* const* names, std::size_t count) const
{
    for (std::size_t i = 0; i < count; ++i) {
        // A whole number is compared with the position, anything else with the name. For the names
        // bool, float, trigger, both 2 and "trigger" give 2, while 3 and "Trigger" fail.
        if (IsInteger() ? *value == i : *value == names[i])
            return i;
    }
    Fail(fmt::format("one of {}", fmt::join(names, names + count, ", ")));
}

void Json::ReadInto(bool& flag) const
{
    Expect(IsBool(), "true or false");
    flag = value->get<bool>();
}

void Json::ReadInto(int& number) const
{
    using Limits = std::numeric_limits<int>;
    // Reads 64 bits first, so that 3000000000 is refused instead of wrapping.
    number = static_cast<int>(GetInRange<std::int64_t>(Limits::min(), Limits::max()));
}

void Json::ReadInto(std::int64_t& number) const
{
    Expect(IsInteger(), "a whole number");
    // The library keeps whole numbers signed or unsigned. An unsigned one above
    // 9223372036854775807 would turn negative in the conversion.
    Expect(!value->is_number_unsigned() || std::in_range<std::int64_t>(value->get<std::uint64_t>()),
           "a smaller number");
    number = value->get<std::int64_t>();
}

void Json::ReadInto(std::uint64_t& number) const
{
    // The signed reading is tried only for values stored as signed, so large unsigned ones pass.
    Expect(IsInteger() && (value->is_number_unsigned() || value->get<std::int64_t>() >= 0),
           "a whole number that is not negative");
    number = value->get<std::uint64_t>();
}

void Json::ReadInto(float& number) const
{
    using Limits = std::numeric_limits<float>;
    // The lower limit is lowest(), since min() of a float is the smallest positive normal number.
    // A value such as 1e300 is refused before the cast.
    number = static_cast<float>(GetInRange<double>(Limits::lowest(), Limits::max()));
}

void Json::ReadInto(double& number) const
{
    Expect(IsNumber(), "a number");
    number = value->get<double>();
}

void Json::ReadInto(std::string& text) const
{
    Expect(IsString(), "a text");
    text = value->get<std::string>();
}

void Json::ReadInto(Vec2& vector) const
{
    // A wrong element fails first, under its own index; the length is checked after that.
    const auto numbers = Get<std::vector<float>>();
    Expect(numbers.size() == 2, "[x, y]");
    vector = {numbers[0], numbers[1]};
}

void Json::ReadInto(Vec3& vector) const
{
    const auto numbers = Get<std::vector<float>>();
    Expect(numbers.size() == 3, "[x, y, z]");
    vector = {numbers[0], numbers[1], numbers[2]};
}

void Json::ReadInto(Color& color) const
{
    const std::optional<Color> parsed = Color::Parse(Get<std::string>());
    if (!parsed)
        Fail("a colour such as \"#FFC629\"");
    color = *parsed;
}

} // namespace Vantor::Engine
