#pragma once

#include "engine/core/Callback.h"
#include "platform/EventParameter.h"
#include "platform/Services.h"

#include <optional>
#include <string_view>

namespace Vantor::Platform {

/// The social network's kit: app events, and dialogs of its own that hide the game.
class SocialService : public Service {
public:
    static constexpr std::string_view AchievementUnlockedEvent = "achievement_unlocked";
    static constexpr std::string_view LevelAchievedEvent = "level_achieved";

    /// `onFinished` runs whether or not it worked. `onGameShown` gets false when the game is hidden, then true.
    virtual void Initialise(Engine::Callback<> onFinished, Engine::Callback<bool> onGameShown) = 0;
    virtual bool IsInitialised() const = 0;

    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum, EventParameters parameters) = 0;
};

} // namespace Vantor::Platform
