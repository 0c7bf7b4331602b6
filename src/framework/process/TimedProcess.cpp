/*
 * Adds up frame time and reports progress through TimeUpdated until the time is over; the closing
 * report comes from OnTerminate.
 */
#include "framework/process/TimedProcess.h"

#include "engine/scene/World.h"

namespace Vantor::Core::Runtime {

void TimedProcess::Update(float dt)
{
    t += dt;
    if (t >= duration - GameTime::Tolerance)
        Finish();
    else
        TimeUpdated();
}

void TimedProcess::OnTerminate()
{
    t = duration;
    TimeUpdated();
}

void DelayedProcess::SetTiming(float newDuration, float newDelay, Callback<> newOnComplete)
{
    duration = newDuration;
    delay = newDelay;
    onComplete = std::move(newOnComplete);
}

void DelayedProcess::Update(float dt)
{
    t += dt;
    // With a delay of 1 and a duration of 2, t = 2 gives a portion of 0.5. A duration of 0
    // finishes before the division is reached.
    if (!HasTarget())
        Cancel();
    else if (t >= delay + duration - GameTime::Tolerance)
        Finish();
    else if (t >= delay)
        TimeUpdated((t - delay) / duration);
}

void DelayedProcess::OnTerminate()
{
    TimeUpdated(1);
    onComplete();
}

} // namespace Vantor::Core::Runtime
