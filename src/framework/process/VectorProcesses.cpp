/*
 * Works out a vector in the base TimeUpdated, which the derived classes call first and then write
 * the result to their entity.
 */
#include "framework/process/VectorProcesses.h"

namespace Vantor::Core::Runtime {

void Vector3InterpolateProcess::SetInfo(Vec3 newFrom, Vec3 newTo, float duration, float delay, EaseCurve newEase,
                                        Callback<> onComplete)
{
    // CurrentValue() thus gives the start until the delay has passed.
    currentValue = from = newFrom;
    to = newTo;
    ease = std::move(newEase);
    SetTiming(duration, delay, std::move(onComplete));
}

void Vector3InterpolateProcess::TimeUpdated(float portion)
{
    // The last step skips the curve, so the value lands exactly on the end even if the curve
    // doesn't finish at 1.
    currentValue = portion == 1 ? to : Lerp(from, to, ease ? ease(portion) : portion);
}

void TransformInterpolateProcess::TimeUpdated(float portion)
{
    Vector3InterpolateProcess::TimeUpdated(portion);
    if (!transform)
        return;
    if (space == Space::World)
        transform->SetPosition(CurrentValue());
    else
        transform->SetLocalPosition(CurrentValue());
}

void TransformScaleProcess::TimeUpdated(float portion)
{
    Vector3InterpolateProcess::TimeUpdated(portion);
    if (transform)
        transform->SetLocalScale(CurrentValue());
}

} // namespace Vantor::Core::Runtime
