#pragma once

#include "engine/scene/Entity.h"
#include "framework/process/TimedProcess.h"

#include <functional>

namespace Vantor::Core::Runtime {

/// Maps the share of the time that has passed to the share of the way; it may overshoot.
using EaseCurve = std::function<float(float)>;

/// Takes a vector from one value to another, after a delay.
class Vector3InterpolateProcess : public DelayedProcess {
public:
    virtual void SetInfo(Vec3 newFrom, Vec3 newTo, float duration, float delay = 0, EaseCurve newEase = {},
                         Callback<> onComplete = {});

    Vec3 CurrentValue() const { return currentValue; }

protected:
    void TimeUpdated(float portion) override;

private:
    Vec3 from{0};
    Vec3 to{0};
    Vec3 currentValue{0};
    EaseCurve ease;
};

/// Moves an entity.
class TransformInterpolateProcess : public Vector3InterpolateProcess {
public:
    enum class Space { World, Local };

    explicit TransformInterpolateProcess(Entity& transform, Space space = Space::World)
        : transform(&transform), space(space)
    {
    }

private:
    void TimeUpdated(float portion) override;

    Handle<Entity> transform;
    Space space;
};

/// Scales an entity.
class TransformScaleProcess : public Vector3InterpolateProcess {
public:
    explicit TransformScaleProcess(Entity& transform) : transform(&transform) {}

private:
    bool HasTarget() const override { return static_cast<bool>(transform); }
    void TimeUpdated(float portion) override;

    Handle<Entity> transform;
};

/// Moves an entity between two points of the world at a speed, in units per second.
class TranformInterpolateProcess : public TransformInterpolateProcess {
public:
    TranformInterpolateProcess(Entity& transform, Vec3 start, Vec3 end, float speed)
        : TransformInterpolateProcess(transform)
    {
        Vector3InterpolateProcess::SetInfo(start, end, start == end ? 0 : glm::distance(start, end) / speed);
    }
};

} // namespace Vantor::Core::Runtime
