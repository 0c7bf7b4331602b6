/*
 * Starts the social kit and sends it each event, at once or after a short wait.
 */
#include "services/tracking/SocialTracker.h"

#include "platform/Social.h"
#include "services/social/SocialSdk.h"

namespace Vantor::Tracking {

namespace {

constexpr float SecondsToWaitForSdk = 3;

void LogAppEvent(const TrackedEvent& event)
{
    // An event without parameters adds 1 to the sum; one with parameters, such as level = 3,
    // carries no sum.
    const auto valueToSum = event.parameters.empty() ? std::optional(1.0f) : std::nullopt;
    Platform::Social().LogAppEvent(event.name, valueToSum, event.parameters);
}

} // namespace

void SocialTracker::Init()
{
    SocialSdk::Start();
}

void SocialTracker::TrackEvent(const TrackedEvent& event)
{
    SocialSdk::TryToLogEvent({this, [event] { LogAppEvent(event); }}, SecondsToWaitForSdk);
}

} // namespace Vantor::Tracking
