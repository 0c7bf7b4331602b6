#pragma once

#include "platform/Reminders.h"

#include <vector>

namespace Vantor::Platform {

/// A schedule in memory. Call `opened` to come back by a reminder.
class ScriptedReminders final : public ReminderService {
public:
    void Initialise() override { isInitialised = true; }
    bool IsInitialised() const override { return isInitialised; }
    void Schedule(Reminder reminder) override { pending.push_back(std::move(reminder)); }
    void CancelAll() override { pending.clear(); }

    bool isInitialised = false;
    std::vector<Reminder> pending;
};

} // namespace Vantor::Platform
