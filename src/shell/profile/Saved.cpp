/*
 * Reads preferences through checks of type and range, so that a damaged value costs only itself.
 * The readers first ask whether the key holds the expected type, then clamp the value or fall back
 * to a default, and report what they had to change. JSON values go through an extra step that
 * turns a DataError into a report and a false result. Reports come before repairs, because
 * reporting also sets a copy of the store aside.
 */
#include "shell/profile/Saved.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "platform/Preferences.h"

#include <algorithm>
#include <charconv>

namespace Pellmark::Saved {

using Platform::Preferences;
using Platform::PreferenceType;

namespace {

/// Whether the key holds a value of that type. One of the other type is dropped.
bool Holds(std::string_view key, PreferenceType type)
{
    const PreferenceType stored = Preferences().TypeOf(key);
    // A missing key is normal and passes without a report. A value of the wrong type is removed,
    // so the next read finds it missing and doesn't report it again.
    if (stored != type && stored != PreferenceType::Missing) {
        ReportDamage(key, type == PreferenceType::Int ? "expected a whole number" : "expected a text");
        Preferences().Remove(key);
    }
    return stored == type;
}

} // namespace

int Int(std::string_view key, int fallback, int min, int max)
{
    if (!Holds(key, PreferenceType::Int))
        return fallback;
    const int stored = Preferences().GetInt(key);
    const int value = std::clamp(stored, min, max);
    if (value != stored) {
        ReportDamage(key, fmt::format("expected a number from {} to {}", min, max));
        // Writes the clamped number back, so the same damage is reported once and not on every
        // read.
        SetInt(key, value);
    }
    return value;
}

bool Flag(std::string_view key, bool fallback)
{
    // A flag is a choice of two: 0 or 1 is taken as it is, while a stored 7 is reported, removed
    // and read as the fallback.
    return Choice(key, fallback ? 1 : 0, 2) == 1;
}

int TimeStamp(std::string_view key)
{
    return Int(key, 0, 0, MaxInt);
}

std::string Text(std::string_view key, std::string_view fallback)
{
    return Holds(key, PreferenceType::String) ? Preferences().GetString(key) : std::string(fallback);
}

std::uint64_t Amount(std::string_view key, std::uint64_t fallback)
{
    const std::string digits = Text(key, std::to_string(fallback));
    const char* const end = digits.data() + digits.size();
    std::uint64_t amount = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, amount);
    // The whole text must be digits. "120" passes, but "12x" stops early and an empty text has no
    // digits, so both give the fallback.
    if (error == std::errc() && stop == end)
        return amount;
    ReportDamage(key, "expected the digits of an amount");
    // Digits too large for 64 bits still meant a huge balance, so they become the largest amount
    // and not the fallback.
    const bool isTooLarge = error == std::errc::result_out_of_range && stop == end;
    return isTooLarge ? std::numeric_limits<std::uint64_t>::max() : fallback;
}

int Choice(std::string_view key, int fallback, int count)
{
    if (!Holds(key, PreferenceType::Int))
        return fallback;
    const int stored = Preferences().GetInt(key);
    // An unknown member has no nearest neighbour that would make sense, so it is dropped and not
    // clamped.
    if (stored >= 0 && stored < count)
        return stored;
    ReportDamage(key, fmt::format("expected a number from 0 to {}", count - 1));
    Preferences().Remove(key);
    return fallback;
}

bool ReadJson(std::string_view key, const std::function<void(const Json&)>& read)
{
    const std::string text = Text(key);
    // Parsing happens inside Attempt(), so malformed JSON is reported like a bad field. An empty
    // text returns false without a report.
    return !text.empty() && Attempt(key, [&] { read(Json::Parse(text, "its JSON")); });
}

// Changes that `read` made before it failed remain, so a caller should assign a value only once it
// has been read in full. Only a DataError is caught.
bool Attempt(std::string_view key, const std::function<void()>& read)
{
    try {
        read();
        return true;
    } catch (const DataError& error) {
        ReportDamage(key, error.what());
        return false;
    }
}

int Clamped(std::string_view key, const Json& number, int min, int max)
{
    // Read as 64 bits so that a number beyond int is clamped and doesn't wrap: 5,000,000,000 with
    // a maximum of 1,000,000 gives 1,000,000.
    const auto stored = number.Get<std::int64_t>();
    if (stored < min || stored > max)
        ReportDamage(key, "a level or count is out of range");
    return static_cast<int>(std::clamp<std::int64_t>(stored, min, max));
}

void ReportDamage(std::string_view key, std::string_view problem)
{
    // Must run before the caller changes the key, or the copy would already hold the repair.
    Preferences().SetAsideCopy();
    Log::Error("The saved value \"{}\" was damaged and has been repaired: {}", key, problem);
}

void SetInt(std::string_view key, int value)
{
    Preferences().SetInt(key, value);
}

void SetFlag(std::string_view key, bool value)
{
    SetInt(key, value ? 1 : 0);
}

void SetText(std::string_view key, std::string_view text)
{
    Preferences().SetString(key, std::string(text));
}

void SetJson(std::string_view key, const Json& json)
{
    SetText(key, json.Dump());
}

} // namespace Pellmark::Saved
