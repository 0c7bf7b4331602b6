#pragma once

#include "engine/core/Signal.h"
#include "platform/Clock.h"

#include <map>
#include <string>

namespace Vantor::Platform {

/// A notification that the device shows while the game is not running.
struct Reminder {
    LocalTime time;
    std::string title;
    std::string body;
    /// Comes back with the reminder when it opens the game.
    std::map<std::string, int> userValues;
};

/// The device's local notifications.
class ReminderService : public Service {
public:
    virtual void Initialise() = 0;
    virtual bool IsInitialised() const = 0;

    virtual void Schedule(Reminder reminder) = 0;
    virtual void CancelAll() = 0;

    /// The player came back by touching this reminder.
    Engine::Signal<const Reminder&> opened;
};

} // namespace Vantor::Platform
