#pragma once

#include "framework/process/Process.h"

namespace Vantor::Core::Runtime {

/// Runs for a set time.
class TimedProcess : public Process {
public:
    explicit TimedProcess(float duration) : duration(duration) {}

    void Update(float dt) override;
    void OnBegin() override { t = 0; }
    void OnTerminate() override;

    /// From 0 to 1.
    float TimePortion() const { return duration > 0 ? t / duration : 1; }

protected:
    /// After every update, and last of all with the whole duration gone.
    virtual void TimeUpdated() {}

private:
    float duration;
    float t = 0;
};

/// Takes a number evenly from one value to another.
class InterpolateProcess : public TimedProcess {
public:
    InterpolateProcess(float duration, float startValue, float endValue)
        : TimedProcess(duration), startValue(startValue), endValue(endValue)
    {
    }

    float CurrentValue() const { return startValue + (endValue - startValue) * TimePortion(); }

private:
    float startValue;
    float endValue;
};

/// The same for a process that is set up anew for each use, waits before it runs and makes a call at its end.
class DelayedProcess : public Process {
public:
    void Update(float dt) override;
    void OnBegin() override { Reset(); }
    void OnTerminate() override;

    virtual void Reset() { t = 0; }

protected:
    void SetTiming(float newDuration, float newDelay, Callback<> newOnComplete);

    /// `portion` is exactly 1 in the last call, and only then.
    virtual void TimeUpdated(float portion) = 0;
    /// False cancels the process.
    virtual bool HasTarget() const { return true; }

private:
    float duration = 0;
    float delay = 0;
    float t = 0;
    Callback<> onComplete;
};

} // namespace Vantor::Core::Runtime
