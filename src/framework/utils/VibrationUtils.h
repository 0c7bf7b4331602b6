/*
 * Each call is passed on to the installed device service, so Install must have run in this world
 * first; HasVibrator alone asks nobody and answers true.
 */
#pragma once

#include "platform/Device.h"

/// The device's vibrator.
namespace Vantor::Core::Runtime::VibrationUtils {

inline void Vibrate(std::chrono::milliseconds length = std::chrono::milliseconds(500))
{
    Platform::Device().VibrateFor(length);
}

inline void Vibrate(std::span<const std::chrono::milliseconds> pattern, int repeat)
{
    Platform::Device().Vibrate(pattern, repeat);
}

inline void Cancel()
{
    Platform::Device().CancelVibration();
}

inline bool HasVibrator()
{
    return true;
}

} // namespace Vantor::Core::Runtime::VibrationUtils
