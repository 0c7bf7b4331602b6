/*
 * Turns local times into fixed-width text and back. Parsing relies on formatting to check its
 * result.
 */
#include "platform/Clock.h"

#include <fmt/core.h>

#include <iomanip>
#include <sstream>

namespace Vantor::Platform {

using namespace std::chrono;

std::string FormatLocalTime(LocalTime time)
{
    // floor rounds towards the past, so a time before 1970 also gets its own day's midnight.
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    // Milliseconds are split off here and not printed: 10:00:00.900 reads 10:00:00.
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<LocalTime> ParseLocalTime(std::string_view text)
{
    std::tm parts{};
    std::istringstream{std::string(text)} >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%S");
    // 30 February rolls over to 2 March here, which the comparison below then rejects.
    const LocalTime time = local_days(year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday) +
                           hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec);
    // Only a whole text that names a real day reads back as it was written.
    return FormatLocalTime(time) == text ? std::optional(time) : std::nullopt;
}

} // namespace Vantor::Platform
