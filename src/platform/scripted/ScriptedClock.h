#pragma once

#include "platform/Clock.h"

#include <cstdint>

namespace Vantor::Platform {

/// A clock that runs with the current world's steps, whatever the time scale, and jumps when told to.
class ScriptedClock final : public ClockService {
public:
    /// Monday, 2 March 2026, at ten in the morning.
    static constexpr LocalTime DefaultStart =
        std::chrono::local_days(std::chrono::year(2026) / 3 / 2) + std::chrono::hours(10);

    /// Sets the time of the world's first step. Unlike the rest, it needs no world.
    void StartAt(LocalTime time) { start = time; }

    LocalTime Now() const override;
    LocalTime DeviceNow() const override { return Now() + deviceOffset; }

    void Advance(std::chrono::milliseconds length) { start += length; }
    void Set(LocalTime now) { Advance(now - Now()); }

    /// How far the player has put the device's clock forward.
    std::chrono::milliseconds deviceOffset{0};

private:
    LocalTime start = DefaultStart;
};

} // namespace Vantor::Platform
