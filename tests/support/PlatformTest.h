#pragma once

#include "platform/LifeCycle.h"
#include "platform/scripted/ScriptedServices.h"
#include "support/WorldTest.h"

namespace Vantor::Platform {

/// A base of its own, so that the services are built before the world and die after it.
struct WithScriptedServices {
    ScriptedServices platform;
};

/// An empty world on a scripted platform: `platform.adverts.outcome = ...`, `platform.analytics.events`.
class PlatformTest : protected WithScriptedServices, public Engine::WorldTest {
protected:
    PlatformTest() { Install(platform.Lend()); }

    /// Leaves the game for that long, and comes back.
    void Background(std::chrono::milliseconds length)
    {
        LifeCycle().Pause(PauseCause::Background);
        platform.clock.Advance(length);
        LifeCycle().Resume(PauseCause::Background);
    }
};

} // namespace Vantor::Platform
