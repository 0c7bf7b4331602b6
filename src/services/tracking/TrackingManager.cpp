/*
 * Builds the trackers asked for at construction and passes each call on to them in that order. The
 * static calls reach the list through Instance, so without a manager they loop over nothing.
 * Events and user properties must first pass a gate that is kept in the World; screens do not.
 */
#include "services/tracking/TrackingManager.h"

#include "engine/scene/World.h"
#include "services/tracking/AnalyticsTracker.h"
#include "services/tracking/SocialTracker.h"

namespace Vantor::Tracking {

using namespace Core::Runtime;

namespace {

/// Apart from the manager, so that it can be closed before the manager exists.
struct CollectionGate {
    // Collecting counts as allowed until SetEnableUserDataCollected is first called.
    bool isOpen = true;
};

std::unique_ptr<ITracker> MakeTracker(TrackerType type)
{
    switch (type) {
    case TrackerType::Analytics:
        return std::make_unique<AnalyticsTracker>();
    case TrackerType::Social:
        return std::make_unique<SocialTracker>();
    }
    // Reached only by a value outside the enum; Init skips the null.
    return nullptr;
}

} // namespace

TrackingManager::TrackingManager(Entity& entity, std::vector<TrackerType> trackerTypes)
    : Singleton(entity, Persistence::AcrossScenes), trackerTypes(std::move(trackerTypes))
{
}

void TrackingManager::Init()
{
    for (const TrackerType type : trackerTypes) {
        if (std::unique_ptr<ITracker> tracker = MakeTracker(type)) {
            // Init comes before the tracker joins the list, so no event is passed to one that has
            // not been set up.
            tracker->Init();
            trackers.push_back(std::move(tracker));
        }
    }
}

void TrackingManager::TrackEvent(std::string_view name, std::initializer_list<Parameter> parameters)
{
    Track({name, parameters});
}

void TrackingManager::Track(const TrackedEvent& event)
{
    if (!CanCollectUserData())
        return;
    for (const auto& tracker : Trackers())
        tracker->TrackEvent(event);
}

void TrackingManager::TrackUserProperty(std::string_view name, std::string_view value)
{
    if (!CanCollectUserData())
        return;
    for (const auto& tracker : Trackers())
        tracker->TrackUserProperty(name, value);
}

void TrackingManager::TrackScreen(std::string_view screen)
{
    for (const auto& tracker : Trackers())
        tracker->TrackScreen(screen);
}

void TrackingManager::SetEnableUserDataCollected(bool isEnabled)
{
    // Set even when there is no manager, so a refusal given early still holds once the trackers
    // exist.
    World::Use<CollectionGate>().isOpen = isEnabled;
    for (const auto& tracker : Trackers())
        tracker->SetCollectDataEnabled(isEnabled);
}

bool TrackingManager::CanCollectUserData()
{
    return World::Use<CollectionGate>().isOpen;
}

std::span<const std::unique_ptr<ITracker>> TrackingManager::Trackers()
{
    if (!Instance)
        return {};
    return Instance->trackers;
}

} // namespace Vantor::Tracking
