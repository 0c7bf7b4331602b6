/*
 * Brings up the social kit for its callers and lets event steps wait for it. Each call to Start
 * activates the app and runs its own callback, straight away if the kit is already up.
 */
#include "services/social/SocialSdk.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "platform/Later.h"
#include "platform/Social.h"

namespace Vantor::Tracking::SocialSdk {

using namespace Engine;
using Platform::Social;

void Start(const Callback<>& onReady)
{
    const auto activate = [onReady] {
        // Asked again because Initialise can finish without success; onReady is then not called.
        if (!Social().IsInitialised()) {
            Log::Info("Failed to initialise the social SDK");
            return;
        }
        Social().ActivateApp();
        onReady();
    };
    if (Social().IsInitialised())
        activate();
    else
        Social().Initialise(activate, [](bool isGameShown) { World::Time().scale = isGameShown ? 1 : 0; });
}

void TryToLogEvent(Callback<> step, float secondsToWait)
{
    if (Social().IsInitialised())
        step();
    else
        Platform::AfterRealSeconds(secondsToWait, std::move(step));
}

} // namespace Vantor::Tracking::SocialSdk
