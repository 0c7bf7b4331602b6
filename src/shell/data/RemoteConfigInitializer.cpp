/*
 * Brings up the remote-configuration service in a chain of callbacks: the dependency check leads
 * to the defaults and the fetch, and the fetch to activation and the signal. A failed check ends
 * the chain early. Owners can poll IsSettled or wait for the signal, but only the first covers
 * both endings.
 */
#include "shell/data/RemoteConfigInitializer.h"

#include "engine/core/Enums.h"
#include "engine/core/Log.h"
#include "platform/Analytics.h"
#include "platform/RemoteConfig.h"
#include "shell/data/RemoteKeys.h"

#include <fmt/chrono.h>

namespace Pellmark {

using Platform::FetchOutcome;
using Platform::FetchStatus;

namespace {

Platform::RemoteValues InAppDefaults()
{
    Platform::RemoteValues defaults;
    for (const RemoteKeyGroup& group : RemoteKeyGroups()) {
        for (const RemoteKey& key : group.keys) {
            // A key without a default is left out, so the service gives its own empty answer for
            // it.
            if (key.inAppDefault)
                defaults.emplace(key.name, *key.inAppDefault);
        }
    }
    return defaults;
}

std::string Describe(Platform::LocalTime time)
{
    // Fractions of a second are dropped, and gmtime applies no time zone, so the time prints as it
    // stands.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time.time_since_epoch());
    return fmt::format("{:%F %T}", fmt::gmtime(static_cast<std::time_t>(seconds.count())));
}

} // namespace

void RemoteConfigInitializer::InitRemoteConfig()
{
    Platform::Analytics().SetCollectionEnabled(true);
    Platform::RemoteConfig().CheckDependencies({this, &RemoteConfigInitializer::OnDependenciesChecked});
}

void RemoteConfigInitializer::OnDependenciesChecked(Platform::DependencyStatus status)
{
    if (status != Platform::DependencyStatus::Available) {
        Log::Error("Could not resolve the remote configuration's dependencies: {}", NameOf(status));
        // Settled without the signal: whoever listens for it hears nothing, and the values stay as
        // they were.
        isSettled = true;
        return;
    }
    // Set before the fetch starts, so that they are in place whatever its outcome.
    Platform::RemoteConfig().SetDefaults(InAppDefaults());
    Log::Info("RemoteConfig configured and ready!");
    Platform::RemoteConfig().Fetch({this, &RemoteConfigInitializer::FetchComplete});
}

void RemoteConfigInitializer::FetchComplete(FetchOutcome outcome)
{
    if (outcome == FetchOutcome::Cancelled)
        Log::Info("Fetch canceled.");
    else if (outcome == FetchOutcome::Faulted)
        Log::Info("Fetch encountered an error.");
    else
        Log::Info("Fetch completed successfully!");

    // Activation comes before the signal because its listeners read the values, and isSettled is
    // set by then too.
    ActivateIfFetched();
    isSettled = true;
    OnRemoteConfigFetchSuccess();
}

void RemoteConfigInitializer::ActivateIfFetched()
{
    const Platform::FetchInfo& fetch = Platform::RemoteConfig().LastFetch();
    // Taken from the service's record of the fetch, not from the outcome that FetchComplete was
    // given.
    isRemoteConfigFetchedSuccess = fetch.status == FetchStatus::Succeeded;
    switch (fetch.status) {
    case FetchStatus::Pending:
        Log::Info("Latest Fetch call still pending.");
        break;
    case FetchStatus::Throttled:
        Log::Info("Fetch throttled until {}", Describe(fetch.throttledUntil));
        break;
    case FetchStatus::Failed:
        Log::Info("Fetch failed for unknown reason");
        break;
    case FetchStatus::Succeeded:
        Platform::RemoteConfig().Activate();
        Log::Info("Remote data loaded and ready (last fetch time {0}).", Describe(fetch.fetchTime));
        break;
    }
}

} // namespace Pellmark
