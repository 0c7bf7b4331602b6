/*
 * Gives each service an accessor that finds it in the current world. Install moves a ServiceSet
 * into the world, and Installed picks one member from it. The life cycle is not part of the set:
 * it is a concrete class that the world holds directly.
 */
#include "platform/Services.h"

#include "engine/scene/World.h"
#include "platform/LifeCycle.h"
#include "platform/ServiceSet.h"

#include <stdexcept>

namespace Vantor::Platform {

using Engine::World;

namespace {

// T follows from the argument: `&ServiceSet::clock` makes it ClockService.
template <class T>
T& Installed(std::shared_ptr<T> ServiceSet::*member)
{
    const std::shared_ptr<T>& service = World::Use<ServiceSet>().*member;
    // Tested for the one service asked for, so a set with a single empty pointer throws only when
    // that service is used.
    if (!service)
        throw std::logic_error("The platform services have not been installed in this world");
    return *service;
}

} // namespace

void Install(ServiceSet services)
{
    World::Use<ServiceSet>() = std::move(services);
    World::Use<LifeCycleService>();
}

LifeCycleService& LifeCycle()
{
    return World::Use<LifeCycleService>();
}

AdvertService& Adverts()
{
    return Installed(&ServiceSet::adverts);
}

AnalyticsService& Analytics()
{
    return Installed(&ServiceSet::analytics);
}

AttributionService& Attribution()
{
    return Installed(&ServiceSet::attribution);
}

ClockService& Clock()
{
    return Installed(&ServiceSet::clock);
}

DeviceService& Device()
{
    return Installed(&ServiceSet::device);
}

HttpService& Http()
{
    return Installed(&ServiceSet::http);
}

PreferenceStore& Preferences()
{
    return Installed(&ServiceSet::preferences);
}

RegionService& Region()
{
    return Installed(&ServiceSet::region);
}

ReminderService& Reminders()
{
    return Installed(&ServiceSet::reminders);
}

RemoteConfigService& RemoteConfig()
{
    return Installed(&ServiceSet::remoteConfig);
}

SocialService& Social()
{
    return Installed(&ServiceSet::social);
}

} // namespace Vantor::Platform
