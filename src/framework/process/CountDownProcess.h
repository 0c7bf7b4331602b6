#pragma once

#include "framework/process/Process.h"

#include <cstdint>

namespace Vantor::Core::Runtime {

/// Counts down by one every second. The two kinds below differ in what a pause of the application does to them.
class CountDown : public Process {
public:
    CountDown() = default;
    CountDown(int startNumber, int endNumber) : startNumber(startNumber), endNumber(endNumber) {}

    /// Takes effect at the next launch.
    void SetInfo(int newStartNumber, int newEndNumber);

    void Update(float dt) override;
    void OnBegin() override;
    void OnTerminate() override { Current = endNumber; }
    virtual void TimedUpdate() { TimeUpdateCallback(Current); }

    int Current = 0;
    /// Raised with the start value at launch, and with each new value after that.
    Signal<int> TimeUpdateCallback;

protected:
    int startNumber = 0;
    int endNumber = 0;

private:
    float timer = 0;
};

/// A countdown that catches up, on resume, the whole seconds that the application spent paused.
class CountDownProcess : public CountDown {
public:
    using CountDown::CountDown;

    void Pause(bool isPause) override;
    void OnBegin() override;

private:
    /// 0 while not paused.
    std::int64_t startPauseTime = 0;
};

/// A countdown that counts played time only.
class CountDownProcessPause : public CountDown {
public:
    using CountDown::CountDown;

    void Update(float dt) override;
    void Pause(bool isNowPaused) override { isPause = isNowPaused; }

private:
    bool isPause = false;
};

} // namespace Vantor::Core::Runtime
