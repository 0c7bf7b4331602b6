/*
 * Holds fixed colours as inline constants, so that including the header in many sources makes no
 * duplicate definitions.
 */
#pragma once

#include "engine/core/Color.h"
#include "framework/Prelude.h"

/// The named tints.
namespace Vantor::Core::Runtime::ColorUtils {

inline constexpr Color Red = Color::Rgb(0xFF0000);
inline constexpr Color Orange = Color::Rgb(0xFFC000);
inline constexpr Color Yellow = Color::Rgb(0xFFEB04);

inline constexpr Color Shown = Colors::White;
inline constexpr Color DisableButton{0.5f, 0.5f, 0.5f, 1};

// Equal to Red, yet a constant of its own: changing one leaves the other as it is.
inline constexpr Color RedLucky = Color::Rgb(0xFF0000);
inline constexpr Color OrangeLucky = Color::Rgb(0xFF8C02);
inline constexpr Color YellowLucky = Color::Rgb(0xFFCC00);

inline constexpr Color BarSpinWin = Color::Rgb(0xF7DA8B);
inline constexpr Color BarSpinLose = Color::Rgb(0x909090);

} // namespace Vantor::Core::Runtime::ColorUtils
