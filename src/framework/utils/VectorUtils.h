/*
 * Names common vector constants and wraps distance and interpolation in thin functions.
 */
#pragma once

#include "engine/core/Math.h"
#include "framework/Prelude.h"

namespace Vantor::Core::Runtime {

namespace Vector2Utils {
inline const Vec2 Zero{0};
} // namespace Vector2Utils

namespace Vector3Utils {

inline const Vec3 Zero{0};
inline const Vec3 One{1};
inline const Vec3 OneX{1, 0, 0};
inline const Vec3 OneY{0, 1, 0};
inline const Vec3 Two{2};
inline const Vec3 Three{3};

// This is the true distance, square root included, so it can be compared with plain lengths.
inline float FastDistance(Vec3 a, Vec3 b)
{
    return glm::distance(a, b);
}

inline Vec3 FastLerp(Vec3 a, Vec3 b, float t)
{
    return Lerp(a, b, t);
}

} // namespace Vector3Utils

} // namespace Vantor::Core::Runtime
