#pragma once

namespace Vantor::Core::Runtime {

enum class DeviceType { Phone, Tablet };

/// Tells a tablet from a phone by the screen.
namespace DeviceUtils {

/// A tablet is squarer than 16:10 and larger than 6.5 inches.
DeviceType GetDeviceType();
float DeviceDiagonalSizeInInches();

inline bool IsTablet()
{
    return GetDeviceType() == DeviceType::Tablet;
}

} // namespace DeviceUtils

} // namespace Vantor::Core::Runtime
