#pragma once

#include "engine/assets/Json.h"
#include "shell/core/Prelude.h"

#include <functional>
#include <limits>
#include <string>
#include <string_view>

/// Checked access to the preference store. Nothing stored is trusted: a bad value is reported and replaced by its
/// default or clamped, alone, and the save is set aside as it was found.
namespace Pellmark::Saved {

/// The largest count or duration a save may hold. It leaves room to add to it in 32 bits.
inline constexpr int MaxCount = 1'000'000'000;
inline constexpr int MaxInt = std::numeric_limits<int>::max();

int Int(std::string_view key, int fallback = 0, int min = 0, int max = MaxCount);
bool Flag(std::string_view key, bool fallback = false);
/// Whole seconds since the epoch; 0 when none was stored.
int TimeStamp(std::string_view key);
std::string Text(std::string_view key, std::string_view fallback = "");
/// An amount of gold, stored as its decimal digits.
std::uint64_t Amount(std::string_view key, std::uint64_t fallback = 0);

/// `count` is the number of members, which start at 0.
int Choice(std::string_view key, int fallback, int count);

template <NamedEnum E>
E Enum(std::string_view key, E fallback = {})
{
    return static_cast<E>(Choice(key, static_cast<int>(fallback), static_cast<int>(EnumCount<E>)));
}

/// Hands the key's JSON to `read`. False when nothing is stored, or when parsing or reading it fails.
bool ReadJson(std::string_view key, const std::function<void(const Json&)>& read);

/// Runs one step of reading a key, such as one item of its list. False when it fails.
bool Attempt(std::string_view key, const std::function<void()>& read);

/// A whole number inside the key's JSON, brought into range.
int Clamped(std::string_view key, const Json& number, int min, int max);

template <class T>
T Record(std::string_view key, T fallback = {})
{
    ReadJson(key, [&](const Json& json) { fallback = json.Get<T>(); });
    return fallback;
}

/// For a loader that finds a value wrong by its own rules and repairs it.
void ReportDamage(std::string_view key, std::string_view problem);

void SetInt(std::string_view key, int value);
void SetFlag(std::string_view key, bool value);
void SetText(std::string_view key, std::string_view text);
void SetJson(std::string_view key, const Json& json);

template <class E>
void SetEnum(std::string_view key, E value)
{
    SetInt(key, static_cast<int>(value));
}

} // namespace Pellmark::Saved
