#pragma once

#include "engine/assets/Json.h"
#include "platform/Reminders.h"

#include <filesystem>
#include <vector>

namespace Vantor::Platform {

/// Keeps the schedule as a JSON list. Nothing on the desktop delivers it.
class FileReminders final : public ReminderService {
public:
    explicit FileReminders(std::filesystem::path file) : file(std::move(file)) {}

    void Initialise() override { isInitialised = true; }
    bool IsInitialised() const override { return isInitialised; }
    void Schedule(Reminder reminder) override;
    void CancelAll() override;

private:
    void Store() const;

    std::filesystem::path file;
    std::vector<Engine::Json> schedule;
    bool isInitialised = false;
};

} // namespace Vantor::Platform
