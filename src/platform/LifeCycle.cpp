/*
 * Keeps the set of pause causes and signals a pause or resume only when the set stops or starts
 * being empty.
 */
#include "platform/LifeCycle.h"

#include "platform/Preferences.h"

namespace Vantor::Platform {

void LifeCycleService::Pause(PauseCause cause)
{
    const bool wasPaused = IsPaused();
    causes.insert(cause);
    if (!wasPaused)
        paused(true);
    Preferences().Flush();
}

void LifeCycleService::Resume(PauseCause cause)
{
    // Resuming a cause that is not in the set sends nothing.
    if (causes.erase(cause) > 0 && !IsPaused())
        paused(false);
}

bool LifeCycleService::Quit()
{
    quitting();
    return Preferences().Flush();
}

} // namespace Vantor::Platform
