#pragma once

#include "engine/core/Callback.h"

/// What every user of the social network's kit does alike.
namespace Vantor::Tracking::SocialSdk {

/// Starts the kit if need be, and once it is ready reports the app as activated and calls `onReady`.
/// While the kit hides the game, the game's time stands still.
void Start(const Engine::Callback<>& onReady = {});

/// Runs the step at once when the kit is ready; otherwise after that many real seconds, ready or not.
void TryToLogEvent(Engine::Callback<> step, float secondsToWait);

} // namespace Vantor::Tracking::SocialSdk
