/*
 * Converts between local times and seconds since the start of 2015, and builds countdown texts and
 * calendar dates. There are two sources of "now": NowInSeconds reads the platform clock's Now,
 * while the GetCurrent functions read DeviceNow and add the difference that Setup stored in the
 * World. That difference starts at 0, so Setup must run before they follow the server.
 */
#include "framework/utils/TimeUtils.h"

#include "engine/scene/World.h"
#include "framework/Prelude.h"
#include "framework/utils/Saturating.h"

#include <fmt/core.h>

#include <array>

namespace Vantor::Core::Runtime::TimeUtils {

namespace chrono = std::chrono;

namespace {

constexpr std::string_view DateFormat = "dd/MMM/yyyy";
constexpr std::string_view TimeFormat = "HH:mm:ss";

/// How far the server's clock is ahead of the device's.
struct ServerTime {
    chrono::seconds deltaSecondsWithServer{0};
};

chrono::local_days DayOf(LocalTime date)
{
    // Rounds down, where a plain cast would round toward 1970 and give earlier dates the following
    // midnight.
    return chrono::floor<chrono::days>(date);
}

chrono::weekday WeekdayOf(LocalTime date)
{
    return chrono::weekday(DayOf(date));
}

} // namespace

std::int64_t NowInSeconds()
{
    // Passes through the unsigned conversion, so a clock set before 2015 gives 0 and not a
    // negative stamp.
    return SaturatingCast<std::int64_t>(ConvertToTimeInSecond(Platform::Clock().Now()));
}

std::uint64_t ConvertToTimeInSecond(LocalTime date)
{
    return SaturatingCast<std::uint64_t>(ConvertToTimeInSecondLong(date));
}

std::int64_t ConvertToTimeInSecondLong(LocalTime date)
{
    return chrono::duration_cast<chrono::seconds>(date - Jan1st2015).count();
}

LocalTime ConvertToDateTime(int seconds)
{
    return ConvertToDateTimeLong(seconds);
}

LocalTime ConvertToDateTimeLong(std::int64_t seconds)
{
    return Jan1st2015 + chrono::seconds(seconds);
}

std::int64_t GetMidnightTimeOfDate(LocalTime date)
{
    return ConvertToTimeInSecondLong(DayOf(date));
}

// Writes from the largest unit down and returns once two are written: 90061 gives "1d:1h" and
// drops the minute and the second.
std::string FormatTime(std::int64_t seconds)
{
    if (seconds <= 0)
        return "0s";
    const std::int64_t days = seconds / SecondsPerDay;
    const std::int64_t hours = seconds % SecondsPerDay / SecondsPerHour;
    const std::int64_t minutes = seconds % SecondsPerHour / SecondsPerMinute;

    std::string text = days > 0 ? fmt::format("{}d:", days) : "";
    if (hours > 0) {
        text += fmt::format("{}h", hours);
        if (days > 0)
            return text;
        text += ':';
    }
    if (minutes > 0) {
        text += fmt::format("{}m", minutes);
        if (days > 0 || hours > 0)
            return text;
        text += ' ';
    }
    if (seconds % SecondsPerMinute > 0)
        text += fmt::format("{}s", seconds % SecondsPerMinute);
    return text;
}

void Setup(int serverSeconds)
{
    // The difference is fixed at this call; a later change of the device's clock moves the results
    // with it until Setup runs again.
    World::Use<ServerTime>().deltaSecondsWithServer =
        chrono::seconds(serverSeconds - ConvertToTimeInSecondLong(Platform::Clock().DeviceNow()));
}

LocalTime GetCurrentDateTime()
{
    return Platform::Clock().DeviceNow() + World::Use<ServerTime>().deltaSecondsWithServer;
}

int GetCurrentTimeInSecond()
{
    // Stops at the largest int, which is reached in January 2083.
    return SaturatingCast<int>(ConvertToTimeInSecondLong(GetCurrentDateTime()));
}

std::int64_t GetCurrentTimeInMilisecond()
{
    return (GetCurrentDateTime() - Jan1st2015).count();
}

std::int64_t GetTodayMidnightTimeInSecond()
{
    return GetMidnightTimeOfDate(GetCurrentDateTime());
}

std::string GetDateTimeFormat()
{
    return fmt::format("{} {}", DateFormat, TimeFormat);
}

std::string_view GetDayOfWeekName(int day)
{
    constexpr std::array Names{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return day >= 0 && day < std::ssize(Names) ? Names[static_cast<std::size_t>(day)] : "";
}

LocalTime NextDayOfWeek(LocalTime date, chrono::weekday day)
{
    // Weekday differences wrap into 0 to 6 days, so Saturday to Monday is 2. The same weekday
    // would give 0, hence the full week.
    return date + (day == WeekdayOf(date) ? chrono::weeks(1) : day - WeekdayOf(date));
}

LocalTime GetThisWeekDay(LocalTime date, chrono::weekday day)
{
    // Both steps count from Monday, which makes Sunday the week's last day: asking for Sunday on a
    // Wednesday goes back 2 days, then on 6.
    return date - (WeekdayOf(date) - chrono::Monday) + (day - chrono::Monday);
}

LocalTime GetNextWeekDay(LocalTime date, chrono::weekday day)
{
    return GetThisWeekDay(date, day) + chrono::weeks(1);
}

LocalTime GetPreviousWeekDay(LocalTime date, chrono::weekday day)
{
    return GetThisWeekDay(date, day) - chrono::weeks(1);
}

LocalTime StartOfWeek(LocalTime date, chrono::weekday firstDay)
{
    // Gives midnight, unlike the functions above, which keep the time of day.
    return DayOf(date) - (WeekdayOf(date) - firstDay);
}

} // namespace Vantor::Core::Runtime::TimeUtils
