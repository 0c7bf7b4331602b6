#include "framework/process/LinearInterpolateProcess.h"

#include <cmath>

namespace Vantor::Core::Runtime {

void LinearInterpolateProcess::Update(float dt)
{
    if (std::abs(Current - end) <= epsilon) {
        Finish();
        return;
    }
    // A step wider than the margin would otherwise jump over the end and run on for ever.
    const float next = Current + speed * dt;
    Current = (next < end) != (Current < end) ? end : next;
    TimedUpdate();
}

void LinearInterpolateProcess::OnTerminate()
{
    Current = end;
    TimedUpdate();
}

void TransformMoveXProcess::SetInfo(float newEnd)
{
    Reset();
    end = newEnd;
    speed = std::copysign(speed, end - start);
}

void TransformMoveXProcess::TimedUpdate()
{
    if (transform) {
        const Vec3 position = transform->Position();
        transform->SetPosition({Current, position.y, position.z});
    }
    LinearInterpolateProcess::TimedUpdate();
}

} // namespace Vantor::Core::Runtime
