/*
 * Lowers a number by one as each second of frame time adds up, and finishes at the end number.
 * CountDownProcess notes the clock on pause and subtracts the missed seconds on resume, while
 * CountDownProcessPause skips its updates during a pause on iPhone only.
 */
#include "framework/process/CountDownProcess.h"

#include "engine/scene/World.h"
#include "framework/utils/TimeUtils.h"
#include "platform/Device.h"

#include <algorithm>
#include <utility>

namespace Vantor::Core::Runtime {

void CountDown::SetInfo(int newStartNumber, int newEndNumber)
{
    startNumber = newStartNumber;
    endNumber = newEndNumber;
}

void CountDown::OnBegin()
{
    timer = 0;
    Current = startNumber;
    TimeUpdateCallback(startNumber);
}

void CountDown::Update(float dt)
{
    // A resume that caught up with the end has finished it already: the manager's last update must not count on.
    if (State == ProcessState::TERMINATED)
        return;
    timer += dt;
    if (timer < 1 - GameTime::Tolerance)
        return;
    --Current;
    // A handler may destroy this process during the call, so its lifetime is taken beforehand and
    // no member is touched once it is gone.
    const Lifetime self = GetLifetime();
    TimedUpdate();
    if (!self.IsAlive())
        return;
    if (Current > endNumber)
        timer = 0;
    else
        Finish();
}

void CountDownProcess::OnBegin()
{
    startPauseTime = 0;
    CountDown::OnBegin();
}

void CountDownProcess::Pause(bool isPause)
{
    if (isPause) {
        startPauseTime = TimeUtils::NowInSeconds();
        return;
    }
    if (startPauseTime <= 0)
        return;
    // A clock that was set back counts as no time. From 10 with an end of 0, a pause of 4 seconds
    // gives 6, and one of 30 seconds stops at 0 and finishes.
    const std::int64_t elapsed =
        std::max<std::int64_t>(0, TimeUtils::NowInSeconds() - std::exchange(startPauseTime, 0));
    Current = static_cast<int>(std::max<std::int64_t>(endNumber, Current - elapsed));
    if (Current == endNumber)
        Finish();
}

void CountDownProcessPause::Update(float dt)
{
    if (!isPause || Platform::Device().Kind() != Platform::PlatformKind::IPhone)
        CountDown::Update(dt);
}

} // namespace Vantor::Core::Runtime
