/*
 * Keeps the schedule in memory and writes the whole list to its file after each change.
 */
#include "platform/desktop/FileReminders.h"

#include "engine/core/Log.h"
#include "platform/desktop/Files.h"

namespace Vantor::Platform {

using Engine::Json;

void FileReminders::Schedule(Reminder reminder)
{
    schedule.push_back(
        Json::Object({{"time", FormatLocalTime(reminder.time)},
                      {"title", reminder.title},
                      {"body", reminder.body},
                      {"userValues", Json::Object({reminder.userValues.begin(), reminder.userValues.end()})}}));
    Store();
}

void FileReminders::CancelAll()
{
    schedule.clear();
    Store();
}

// A failed write is only logged. The list in memory stays complete, so the next change that can be
// written brings the file up to date.
void FileReminders::Store() const
{
    try {
        Files::Replace(file, Json::Array(schedule).Dump() + '\n');
    } catch (const std::runtime_error& failure) {
        Engine::Log::Warning("The reminders could not be stored: {}", failure.what());
    }
}

} // namespace Vantor::Platform
