#pragma once

#include <chrono>

namespace Pellmark {

/// Turns real time into fixed steps.
class StepPacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// When drawing is slower than this, the game slows down with it.
    static constexpr int MostStepsPerFrame = 6;

    explicit StepPacer(Time now) : steppedUntil(now) {}

    /// The steps to run before drawing now, which then count as run.
    int TakeSteps(Time now);

    /// When the next frame has enough to show.
    Time NextFrame(int framesPerSecond) const;

    /// Forgets the time that has passed, as after a pause.
    void Restart(Time now) { steppedUntil = now; }

private:
    Time steppedUntil;
};

} // namespace Pellmark
