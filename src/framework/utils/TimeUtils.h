#pragma once

#include "platform/Clock.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

/// Time as whole seconds since 2015-01-01 00:00 local time, the form of every saved time stamp.
namespace Vantor::Core::Runtime::TimeUtils {

using Platform::LocalTime;

inline constexpr LocalTime Jan1st2015 = std::chrono::local_days(std::chrono::year(2015) / 1 / 1);

inline constexpr int SecondsPerMinute = 60;
inline constexpr int SecondsPerHour = 3600;
inline constexpr int SecondsPerDay = 86400;
inline constexpr int SecondsPerWeek = 7 * SecondsPerDay;

/// The game's "now", on the clock that setting the device's time does not move.
std::int64_t NowInSeconds();

/// A date before 2015 gives 0.
std::uint64_t ConvertToTimeInSecond(LocalTime date);
std::int64_t ConvertToTimeInSecondLong(LocalTime date);
LocalTime ConvertToDateTime(int seconds);
LocalTime ConvertToDateTimeLong(std::int64_t seconds);
/// The stamp of 00:00 on that date.
std::int64_t GetMidnightTimeOfDate(LocalTime date);

/// A countdown's text, in two units at most: "59s", "1m 1s", "1h:1m", "1d:1h".
std::string FormatTime(std::int64_t seconds);

// The device's own clock, moved by the difference from a server's once Setup has been told it.

void Setup(int serverSeconds);
LocalTime GetCurrentDateTime();
int GetCurrentTimeInSecond();
std::int64_t GetCurrentTimeInMilisecond();
std::int64_t GetTodayMidnightTimeInSecond();

// The calendar. Weeks run from Monday to Sunday unless a first day is given.

std::string GetDateTimeFormat();
/// 0 is Sunday; a number past 6 has no name.
std::string_view GetDayOfWeekName(int day);
/// A week ahead when the date already has that weekday.
LocalTime NextDayOfWeek(LocalTime date, std::chrono::weekday day);
LocalTime GetThisWeekDay(LocalTime date, std::chrono::weekday day);
LocalTime GetNextWeekDay(LocalTime date, std::chrono::weekday day);
LocalTime GetPreviousWeekDay(LocalTime date, std::chrono::weekday day);
LocalTime StartOfWeek(LocalTime date, std::chrono::weekday firstDay);

} // namespace Vantor::Core::Runtime::TimeUtils
