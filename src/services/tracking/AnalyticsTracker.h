/*
 * Forwards screens, events and user properties to the platform's analytics service as they come,
 * with no queue or check of its own; whether an event may be collected is decided before it gets
 * here.
 */
#pragma once

#include "platform/Analytics.h"
#include "services/tracking/ITracker.h"

namespace Vantor::Tracking {

/// Reports to the analytics service.
class AnalyticsTracker final : public ITracker {
public:
    void TrackScreen(std::string_view screen) override { Platform::Analytics().SetCurrentScreen(screen, "screenview"); }
    void TrackEvent(const TrackedEvent& event) override
    {
        Platform::Analytics().LogEvent(event.name, event.parameters);
    }

    void TrackUserProperty(std::string_view name, std::string_view value) override
    {
        Platform::Analytics().SetUserProperty(name, value);
    }
};

} // namespace Vantor::Tracking
