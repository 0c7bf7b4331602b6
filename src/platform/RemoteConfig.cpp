/*
 * Looks values up by key and reads them as the type asked for. GetString turns whatever type is
 * stored into text, and GetLong and GetBool parse that text, so a number stored as a string reads
 * the same as a stored integer.
 */
#include "platform/RemoteConfig.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace Vantor::Platform {

namespace {

[[noreturn]] void FailRead(std::string_view key, std::string_view expected)
{
    throw std::invalid_argument(fmt::format("the remote value \"{}\" is not {}", key, expected));
}

} // namespace

std::int64_t RemoteConfigService::GetLong(std::string_view key) const
{
    const std::string text = GetString(key);
    const char* const end = text.data() + text.size();
    std::int64_t number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars reports no error for "12px": it gives 12 and stops early, hence the check against
    // `end`. Empty text is let through as 0.
    if (!text.empty() && (error != std::errc() || stop != end))
        FailRead(key, "a whole number");
    return number;
}

bool RemoteConfigService::GetBool(std::string_view key) const
{
    const std::string text = GetString(key);
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0" || text.empty())
        return false;
    FailRead(key, "true or false");
}

std::string RemoteConfigService::GetString(std::string_view key) const
{
    // The order gives activated values precedence; even an empty activated string hides its
    // default.
    for (const RemoteValues* values : {&activated, &defaults}) {
        if (const auto entry = values->find(key); entry != values->end())
            return std::visit([](const auto& value) { return fmt::format("{}", value); }, entry->second);
    }
    return {};
}

} // namespace Vantor::Platform
