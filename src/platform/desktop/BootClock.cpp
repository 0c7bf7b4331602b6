/*
 * Tells local time by adding the time since boot to a moment of boot that the constructor fixes.
 * MomentOfBoot takes that moment from the anchor file if it was written during this same boot, and
 * otherwise works it out from the system clock and notes it. Setting the system clock later thus
 * changes DeviceNow but not Now.
 */
#include "platform/desktop/BootClock.h"

#include "engine/core/Log.h"
#include "platform/desktop/Files.h"

#include <ctime>
#include <fstream>

namespace Vantor::Platform {

using namespace std::chrono;

namespace {

using UniversalTime = sys_time<milliseconds>;

UniversalTime SystemNow()
{
    return floor<milliseconds>(system_clock::now());
}

milliseconds SinceBoot()
{
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return seconds(time.tv_sec) + floor<milliseconds>(nanoseconds(time.tv_nsec));
}

LocalTime ToLocal(UniversalTime time)
{
    const std::time_t wholeSeconds = system_clock::to_time_t(time);
    std::tm parts{};
    tzset();
    localtime_r(&wholeSeconds, &parts);
    // tm_gmtoff counts seconds east of UTC: at 3600, 12:00 UTC becomes 13:00.
    return LocalTime(time.time_since_epoch() + seconds(parts.tm_gmtoff));
}

/// The anchor file holds a boot's id, and the milliseconds from 1970 to that boot.
UniversalTime MomentOfBoot(const std::filesystem::path& anchorFile)
{
    std::string thisBoot;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> thisBoot;

    constexpr milliseconds latestCredible = years(200);
    std::string notedBoot;
    milliseconds::rep noted = 0;
    std::ifstream(anchorFile) >> notedBoot >> noted;
    // A missing or unreadable number leaves 0 and one too large to parse becomes the type's
    // maximum, so both fail the range.
    if (notedBoot == thisBoot && noted > 0 && noted < latestCredible.count())
        return UniversalTime(milliseconds(noted));

    const UniversalTime moment = SystemNow() - SinceBoot();
    try {
        Files::Replace(anchorFile, fmt::format("{} {}\n", thisBoot, moment.time_since_epoch().count()));
    } catch (const std::runtime_error& failure) {
        Engine::Log::Warning("The clock's anchor could not be kept: {}", failure.what());
    }
    return moment;
}

} // namespace

// The zone's offset is taken once, so that time never jumps within a run.
BootClock::BootClock(const std::filesystem::path& anchorFile)
{
    const milliseconds uptime = SinceBoot();
    // The uptime is added before the conversion and taken off after it, so the offset is that of
    // this start, not of the boot. Booted at +1 h and started after a change to +2 h, the clock
    // uses +2 h.
    bootTime = ToLocal(MomentOfBoot(anchorFile) + uptime) - uptime;
}

LocalTime BootClock::Now() const
{
    return bootTime + SinceBoot();
}

LocalTime BootClock::DeviceNow() const
{
    return ToLocal(SystemNow());
}

} // namespace Vantor::Platform
