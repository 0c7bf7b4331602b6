#pragma once

#include "engine/core/Signal.h"
#include "platform/Services.h"

#include <set>

namespace Vantor::Platform {

enum class PauseCause { Background, Advert };

/// Tells the game when it is left and come back to. The preferences are flushed after a pause and after quitting.
class LifeCycleService final : public Service {
public:
    /// True for a pause, false for a resume. Android also sends one resume when the game starts.
    Engine::Signal<bool> paused;
    Engine::Signal<> quitting;

    /// Causes may overlap: the game hears of the first to begin and of the last to end.
    void Pause(PauseCause cause);
    void Resume(PauseCause cause);
    bool IsPaused() const { return !causes.empty(); }

    /// Whether the last save succeeded.
    bool Quit();

private:
    std::set<PauseCause> causes;
};

} // namespace Vantor::Platform
