/*
 * Defines ready-made waits as constants that routines co_await. Being inline constexpr, each is
 * one const object shared by all the sources that include the header. In the names `p` stands for
 * the decimal point, and the endings Sec and Secs mean the same.
 */
#pragma once

#include "engine/routine/Routine.h"

/// The shared waits of timed routines, named by their length in scaled game time. Note the thirds:
/// Wait1p3Sec is 1.333 s and Wait0p66Sec 0.667 s.
///
///     co_await WaitUtils::Wait0p5Sec;
namespace Vantor::Core::Runtime::WaitUtils {

/// Until the end of the frame.
inline constexpr Engine::EndOfFrame WaitForFrame{};

// Still a timed wait of type Seconds, unlike WaitForFrame, which is an EndOfFrame.
inline constexpr Engine::Seconds Wait0Sec{0.0f};
inline constexpr Engine::Seconds Wait0p001Sec{0.001f};
inline constexpr Engine::Seconds Wait0p005Sec{0.005f};
inline constexpr Engine::Seconds Wait0p01Sec{0.01f};
inline constexpr Engine::Seconds Wait0p02Sec{0.02f};
inline constexpr Engine::Seconds Wait0p015Sec{0.015f};
inline constexpr Engine::Seconds Wait0p03Sec{0.03f};
inline constexpr Engine::Seconds Wait0p05Sec{0.05f};
// 0.1f has no exact binary value, so ten of these added up need not equal Wait1Sec.
inline constexpr Engine::Seconds Wait0p1Sec{0.1f};
inline constexpr Engine::Seconds Wait0p12Sec{0.12f};
inline constexpr Engine::Seconds Wait0p15Sec{0.15f};
inline constexpr Engine::Seconds Wait0p2Sec{0.2f};
inline constexpr Engine::Seconds Wait0p25Secs{0.25f};
inline constexpr Engine::Seconds Wait0p3Sec{0.3f};
inline constexpr Engine::Seconds Wait0p35Sec{0.35f};
inline constexpr Engine::Seconds Wait0p4Sec{0.4f};
inline constexpr Engine::Seconds Wait0p5Sec{0.5f};
inline constexpr Engine::Seconds Wait0p55Sec{0.55f};
inline constexpr Engine::Seconds Wait0p6Sec{0.6f};
inline constexpr Engine::Seconds Wait0p66Sec{0.667f};
inline constexpr Engine::Seconds Wait0p7Sec{0.7f};
inline constexpr Engine::Seconds Wait0p8Sec{0.8f};
inline constexpr Engine::Seconds Wait0p9Sec{0.9f};
inline constexpr Engine::Seconds Wait1Sec{1.0f};
inline constexpr Engine::Seconds Wait1p1Sec{1.1f};
inline constexpr Engine::Seconds Wait1p2Sec{1.2f};
// Writing 1.3f in its place would cut 0.033 s from each wait. Three in a row ask for 3.999 s, not
// quite 4.
inline constexpr Engine::Seconds Wait1p3Sec{1.333f};
inline constexpr Engine::Seconds Wait1p4Sec{1.4f};
inline constexpr Engine::Seconds Wait1p5Sec{1.5f};
inline constexpr Engine::Seconds Wait1p533Sec{1.533f};
inline constexpr Engine::Seconds Wait1p6Sec{1.6f};
inline constexpr Engine::Seconds Wait1p7Sec{1.7f};
inline constexpr Engine::Seconds Wait1p8Sec{1.8f};
inline constexpr Engine::Seconds Wait1p9Sec{1.9f};
inline constexpr Engine::Seconds Wait2Secs{2.0f};
inline constexpr Engine::Seconds Wait3Secs{3.0f};
inline constexpr Engine::Seconds Wait3p5Secs{3.5f};
inline constexpr Engine::Seconds Wait4Secs{4.0f};
inline constexpr Engine::Seconds Wait4p1Sec{4.1f};
inline constexpr Engine::Seconds Wait4p65Secs{4.65f};
inline constexpr Engine::Seconds Wait5Secs{5.0f};
inline constexpr Engine::Seconds Wait8Secs{8.0f};
// The one length whose name does not give its value. Ten in a row ask for 0.8 s, as long as one
// Wait0p8Sec.
inline constexpr Engine::Seconds Text{0.08f};

} // namespace Vantor::Core::Runtime::WaitUtils
