#pragma once

#include "services/tracking/TrackedEvent.h"

#include <string_view>

namespace Vantor::Tracking {

/// One destination of the game's analytics.
class ITracker {
public:
    virtual ~ITracker() = default;

    virtual void Init() {}
    virtual void TrackScreen(std::string_view /*screen*/) {}
    virtual void TrackEvent(const TrackedEvent& event) = 0;
    virtual void TrackUserProperty(std::string_view /*name*/, std::string_view /*value*/) {}
    /// For the tracker's information: it is the manager that holds calls back.
    virtual void SetCollectDataEnabled(bool isEnabled) { canCollectData = isEnabled; }

protected:
    bool canCollectData = true;
};

} // namespace Vantor::Tracking
