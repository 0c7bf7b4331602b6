/*
 * Lends the script's own service objects out as a ServiceSet, so that the script can still set and
 * read what the game is using.
 */
#include "platform/scripted/ScriptedServices.h"

namespace Vantor::Platform {

ServiceSet ScriptedServices::Lend()
{
    // The empty deleter matters: the default one would delete a member that was never allocated on
    // its own.
    const auto lend = []<class T>(T& service) { return std::shared_ptr<T>(&service, [](T*) {}); };
    return {.preferences = lend(preferences),
            .clock = lend(clock),
            .device = lend(device),
            .http = lend(http),
            .remoteConfig = lend(remoteConfig),
            .adverts = lend(adverts),
            .analytics = lend(analytics),
            .social = lend(social),
            .attribution = lend(attribution),
            .region = lend(region),
            .reminders = lend(reminders)};
}

} // namespace Vantor::Platform
