#pragma once

#include "engine/core/Handle.h"
#include "services/tracking/ITracker.h"

namespace Vantor::Tracking {

/// Reports events, and nothing else, to the social network.
class SocialTracker final : public ITracker, public Engine::Tracked {
public:
    void Init() override;
    void TrackEvent(const TrackedEvent& event) override;
};

} // namespace Vantor::Tracking
