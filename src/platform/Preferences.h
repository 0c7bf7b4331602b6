#pragma once

#include "platform/Services.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Vantor::Platform {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

enum class PreferenceType { Missing, Int, String };

/// The player's saved state: integers and texts by key. Changes stay in memory until a flush, and the life cycle
/// flushes after every pause and at quitting.
class PreferenceStore : public Service {
public:
    /// A key that is missing or holds the other type gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string value);

    bool Has(std::string_view key) const { return values.contains(key); }
    PreferenceType TypeOf(std::string_view key) const;

    void Remove(std::string_view key);
    void RemoveAll() { values.clear(); }

    /// Stores every change, or none. A failure is logged and gives false; the changes wait for the next flush.
    bool Flush();

    /// Keeps a copy of the save as this run found it, for when a value in it turns out to be bad. Once per run.
    void SetAsideCopy();

    /// The store as it was last flushed.
    const PreferenceMap& Flushed() const { return flushed; }

protected:
    /// Begins from what storage holds.
    void StartFrom(PreferenceMap stored);

private:
    /// Both throw std::runtime_error when they fail.
    virtual void Write(const PreferenceMap& all) = 0;
    virtual void WriteCopy(const PreferenceMap& all) = 0;

    template <class T>
    const T* Find(std::string_view key) const;

    PreferenceMap values;
    PreferenceMap flushed;
    PreferenceMap found;
    bool isCopySetAside = false;
};

} // namespace Vantor::Platform
