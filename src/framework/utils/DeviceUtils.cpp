/*
 * Classifies the device from the screen's pixel size and dpi, whichever way it is held.
 */
#include "framework/utils/DeviceUtils.h"

#include "engine/core/Screen.h"
#include "engine/scene/World.h"
#include "framework/Prelude.h"

#include <algorithm>
#include <cmath>

namespace Vantor::Core::Runtime::DeviceUtils {

DeviceType GetDeviceType()
{
    const Screen& screen = World::Use<Screen>();
    const auto [shorter, longer] = std::minmax(screen.width, screen.height);
    // Cross-multiplied to stay in integers: 2048x1536 passes as 20480 < 24576, while 1920x1200,
    // exactly 16:10, fails as 19200 < 19200.
    const bool isSquarish = longer * 10 < shorter * 16;
    return isSquarish && DeviceDiagonalSizeInInches() > 6.5f ? DeviceType::Tablet : DeviceType::Phone;
}

float DeviceDiagonalSizeInInches()
{
    const Screen& screen = World::Use<Screen>();
    return std::hypot(static_cast<float>(screen.width), static_cast<float>(screen.height)) / screen.dpi;
}

} // namespace Vantor::Core::Runtime::DeviceUtils
