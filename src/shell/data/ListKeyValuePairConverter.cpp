/*
 * Converts number pairs to and from JSON, with both halves as decimal text. Read takes back what
 * Write makes, and logs each pair before parsing it.
 */
#include "shell/data/ListKeyValuePairConverter.h"

#include "engine/core/Log.h"

#include <charconv>
#include <string>

namespace Pellmark::ListKeyValuePairConverter {

namespace {

template <class T>
T ParseNumber(const std::string& text, const Json& place)
{
    T number{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Both checks are needed: the error code catches empty text and numbers too large for T, the
    // end pointer catches leftovers as in "12a".
    place.Expect(result.ec == std::errc{} && result.ptr == end, "a whole number in decimal");
    return number;
}

} // namespace

Json Write(const std::vector<PairIntLong>& pairs)
{
    std::vector<Json> items;
    items.reserve(pairs.size());
    // One object per pair keeps the order and lets a key occur twice.
    for (const PairIntLong& pair : pairs)
        items.push_back(Json::Object({{std::to_string(pair.Key), std::to_string(pair.Value)}}));
    return Json::Array(items);
}

std::vector<PairIntLong> Read(const Json& json)
{
    std::vector<PairIntLong> pairs;
    for (const Json& item : json.Items()) {
        for (const auto& [name, value] : item.Members()) {
            const auto text = value.Get<std::string>();
            Log::Info("{} {}", name, text);
            pairs.push_back({ParseNumber<int>(name, value), ParseNumber<long long>(text, value)});
        }
    }
    return pairs;
}

} // namespace Pellmark::ListKeyValuePairConverter
