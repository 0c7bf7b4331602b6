/*
 * Derives the time from the world's frame count, added to a movable start.
 */
#include "platform/scripted/ScriptedClock.h"

#include "engine/scene/World.h"

#include <cmath>

namespace Vantor::Platform {

LocalTime ScriptedClock::Now() const
{
    static const auto stepsPerSecond = static_cast<std::uint64_t>(std::lround(1 / Engine::GameTime::FixedStep));
    // Multiplying before dividing keeps the milliseconds: at 50 steps per second, frame 75 gives
    // 1500.
    return start + std::chrono::milliseconds(Engine::World::Time().frame * 1000 / stepsPerSecond);
}

} // namespace Vantor::Platform
