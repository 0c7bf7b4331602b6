#pragma once

#include "engine/core/Callback.h"
#include "platform/Clock.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Vantor::Platform {

using RemoteValue = std::variant<std::int64_t, bool, std::string>;
using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;

enum class DependencyStatus { Available, Unavailable };
constexpr auto EnumNames(DependencyStatus)
{
    return std::array{"Available", "Unavailable"};
}

/// How the fetch operation itself ended.
enum class FetchOutcome { Completed, Cancelled, Faulted };

enum class FetchStatus { Pending, Succeeded, Throttled, Failed };

/// What the service knows of its last fetch.
struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    LocalTime fetchTime;
    LocalTime throttledUntil;
};

/// Values that the publisher can change without a new release.
class RemoteConfigService : public Service, public Engine::Tracked {
public:
    virtual void CheckDependencies(Engine::Callback<DependencyStatus> onChecked) = 0;
    void SetDefaults(RemoteValues values) { defaults = std::move(values); }

    /// Always asks afresh. What it brings is not read until it is activated.
    virtual void Fetch(Engine::Callback<FetchOutcome> onFinished) = 0;
    const FetchInfo& LastFetch() const { return lastFetch; }
    virtual void Activate() = 0;

    /// The activated value, else the default, else 0, false or "". A value that cannot be read as the type asked for
    /// is a std::invalid_argument.
    std::int64_t GetLong(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::string GetString(std::string_view key) const;

protected:
    FetchInfo lastFetch;
    RemoteValues activated;

private:
    RemoteValues defaults;
};

} // namespace Vantor::Platform
