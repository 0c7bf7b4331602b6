#pragma once

#include "platform/Clock.h"

#include <filesystem>
#include <string>

namespace Vantor::Platform {

/// Local time counted on the boot clock, which runs through sleep and which nobody can set. The moment of booting
/// is noted at the first run after it, so the system clock is believed only once for each boot.
class BootClock final : public ClockService {
public:
    explicit BootClock(const std::filesystem::path& anchorFile);

    LocalTime Now() const override;
    LocalTime DeviceNow() const override;

private:
    LocalTime bootTime;
};

} // namespace Vantor::Platform
