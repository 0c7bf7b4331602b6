#pragma once

#include "framework/singleton/Singleton.h"
#include "services/tracking/ITracker.h"
#include "services/tracking/Vocabulary.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Vantor::Tracking {

enum class TrackerType : std::uint8_t { Analytics, Social };

/// Sends the game's analytics to every tracker in turn. A call made while there is no manager does nothing.
///
///     TrackingManager::TrackEvent(TrackingEvent::Reach_Level, {{TrackingParameter::Level, level}});
class TrackingManager : public Core::Runtime::Singleton<TrackingManager> {
public:
    explicit TrackingManager(Engine::Entity& entity,
                             std::vector<TrackerType> trackerTypes = {TrackerType::Analytics, TrackerType::Social});

    int SetUpOrder() const override { return -5000; }

    static void TrackEvent(std::string_view name, std::initializer_list<Parameter> parameters = {});
    static void Track(const TrackedEvent& event);
    static void TrackUserProperty(std::string_view name, std::string_view value);
    /// Sent even while collecting is off.
    static void TrackScreen(std::string_view screen);

    static void SetEnableUserDataCollected(bool isEnabled);
    static bool CanCollectUserData();

private:
    void Init() override;

    static std::span<const std::unique_ptr<ITracker>> Trackers();

    std::vector<TrackerType> trackerTypes;
    std::vector<std::unique_ptr<ITracker>> trackers;
};

} // namespace Vantor::Tracking
