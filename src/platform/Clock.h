#pragma once

#include "platform/Services.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor::Platform {

/// A date and time as the player's own calendar shows it.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The date and time.
class ClockService : public Service {
public:
    /// Setting the device's clock does not move this one.
    virtual LocalTime Now() const = 0;
    /// What the device's clock shows.
    virtual LocalTime DeviceNow() const = 0;
};

/// "2026-03-02T10:00:00".
std::string FormatLocalTime(LocalTime time);
std::optional<LocalTime> ParseLocalTime(std::string_view text);

} // namespace Vantor::Platform
