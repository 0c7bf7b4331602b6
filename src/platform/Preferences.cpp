/*
 * Holds the save in three maps: `values` is what the game reads and changes, `flushed` what
 * storage last accepted, and `found` what this run began with. StartFrom makes all three equal;
 * Flush writes `values` when it differs from `flushed`, and SetAsideCopy writes `found`.
 */
#include "platform/Preferences.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace Vantor::Platform {

namespace Log = Engine::Log;

template <class T>
const T* PreferenceStore::Find(std::string_view key) const
{
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const
{
    const int* number = Find<int>(key);
    return number ? *number : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const
{
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int value)
{
    values.insert_or_assign(std::string(key), value);
}

void PreferenceStore::SetString(std::string_view key, std::string value)
{
    values.insert_or_assign(std::string(key), std::move(value));
}

PreferenceType PreferenceStore::TypeOf(std::string_view key) const
{
    // Find gives null for a missing key and for the other type alike, so absence has to be ruled
    // out first.
    if (!Has(key))
        return PreferenceType::Missing;
    return Find<int>(key) ? PreferenceType::Int : PreferenceType::String;
}

void PreferenceStore::Remove(std::string_view key)
{
    values.erase(std::string(key));
}

bool PreferenceStore::Flush()
{
    // Compares contents, so a value changed and then changed back causes no write.
    if (values == flushed)
        return true;
    try {
        Write(values);
    } catch (const std::runtime_error& failure) {
        Log::Error("Your progress could not be saved: {}", failure.what());
        return false;
    }
    // Reached only when Write did not throw, so after a failure the maps still differ.
    flushed = values;
    return true;
}

void PreferenceStore::SetAsideCopy()
{
    // The flag is set before the attempt, so a copy that fails is not tried again.
    if (std::exchange(isCopySetAside, true))
        return;
    try {
        WriteCopy(found);
    } catch (const std::runtime_error& failure) {
        Log::Error("A copy of the save could not be kept: {}", failure.what());
    }
}

void PreferenceStore::StartFrom(PreferenceMap stored)
{
    values = flushed = found = std::move(stored);
}

} // namespace Vantor::Platform
