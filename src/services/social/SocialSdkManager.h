#pragma once

#include "engine/scene/Component.h"
#include "services/tracking/TrackedEvent.h"

#include <optional>
#include <vector>

namespace Vantor::Tracking {

/// Starts the social network's kit, and holds actions and app events back until it is ready.
class SocialSdkManager : public Engine::Component {
public:
    using Component::Component;

    static inline Engine::Handle<SocialSdkManager> Instance;

    /// Runs at once when the kit is ready, and never when it fails to start.
    void AddInitCallback(Engine::Callback<> action);

    void LogAppEvent(std::string_view name, float value = 1);
    void LogAppEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue);
    static void LogAchievementUnlocked();
    static void LogAchievedLevel();

private:
    void OnCreate() override;
    void RaiseInitCallback();
    void LogWhenReady(const TrackedEvent& event, std::optional<float> valueToSum);

    std::vector<Engine::Callback<>> listInitCallback;
};

} // namespace Vantor::Tracking
