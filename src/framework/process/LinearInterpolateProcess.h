#pragma once

#include "engine/scene/Entity.h"
#include "framework/process/Process.h"

namespace Vantor::Core::Runtime {

/// Moves a number at a steady speed until it is within `epsilon` of its end.
class LinearInterpolateProcess : public Process {
public:
    LinearInterpolateProcess(float start, float end, float speed, float epsilon)
        : Current(start), start(start), end(end), speed(speed), epsilon(epsilon)
    {
    }

    void Update(float dt) override;
    void OnBegin() override { Current = start; }
    void OnTerminate() override;

    float Current;
    Signal<float> OnTimeUpdate;

protected:
    virtual void TimedUpdate() { OnTimeUpdate(Current); }

    float start;
    float end;
    float speed;
    float epsilon;
};

/// Slides an entity along the world's x axis.
class TransformMoveXProcess : public LinearInterpolateProcess {
public:
    TransformMoveXProcess(Entity& transform, float start, float end, float speed)
        : LinearInterpolateProcess(start, end, speed, 0.2f), transform(&transform)
    {
    }

    /// Heads for that x from where the entity is now.
    void SetInfo(float newEnd);
    void Reset() { Current = start = transform->Position().x; }

private:
    void TimedUpdate() override;

    Handle<Entity> transform;
};

} // namespace Vantor::Core::Runtime
