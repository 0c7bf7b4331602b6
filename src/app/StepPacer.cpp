/*
 * Counts the fixed steps that fit into the time passed, and picks the moment to wake for the next
 * frame.
 */
#include "app/StepPacer.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace Pellmark {

using namespace std::chrono;

namespace {

constexpr auto StepLength = round<nanoseconds>(duration<double>(Vantor::Engine::GameTime::FixedStep));

} // namespace

int StepPacer::TakeSteps(Time now)
{
    const auto due = (now - steppedUntil) / StepLength;
    // Moves on by all the due steps, even those over the limit: of 10 due, 6 run and 4 are
    // dropped. The part of a step left over stays for the next call.
    steppedUntil += due * StepLength;
    return static_cast<int>(std::min<std::int64_t>(due, MostStepsPerFrame));
}

StepPacer::Time StepPacer::NextFrame(int framesPerSecond) const
{
    // A rate of zero or less gives 0, which the clamp raises to one step.
    const nanoseconds frameLength = framesPerSecond > 0 ? nanoseconds(1s) / framesPerSecond : 0ns;
    return steppedUntil + std::clamp(frameLength, StepLength, MostStepsPerFrame * StepLength);
}

} // namespace Pellmark
