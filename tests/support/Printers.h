#pragma once

#include "engine/core/Enums.h"

#include <gtest/gtest-printers.h>

#include <ostream>
#include <type_traits>

// How a failing test shows the game's values, which gtest would otherwise give as raw bytes. The test target's
// precompiled header holds this, so that every test file sees it and a value reads the same in all of them.

namespace Vantor::Engine {

struct Color;
struct Rect;

/// As `r, g, b, a`.
void PrintTo(const Color& color, std::ostream* out);
/// As `left, bottom to right, top`.
void PrintTo(const Rect& rect, std::ostream* out);

/// By its name, or by its number where it has none.
template <class E>
requires std::is_enum_v<E>
void PrintTo(const E& value, std::ostream* out)
{
    if constexpr (NamedEnum<E>) {
        if (const std::string_view name = NameOf(value); !name.empty()) {
            *out << name;
            return;
        }
    }
    *out << +static_cast<std::underlying_type_t<E>>(value);
}

/// Each member's value beside its name, as `{Swordman: 12, Lancer: 0, ...}`.
template <NamedEnum E, class T>
void PrintTo(const EnumArray<E, T>& values, std::ostream* out)
{
    *out << "{";
    for (const E key : EnumValues<E>())
        *out << (IndexOf(key) > 0 ? ", " : "") << NameOf(key) << ": " << testing::PrintToString(values[key]);
    *out << "}";
}

} // namespace Vantor::Engine

namespace Vantor::Platform {
using Vantor::Engine::PrintTo;
} // namespace Vantor::Platform

namespace Pellmark {

using Vantor::Engine::PrintTo;

struct Reward;
struct SoldierInfo;
struct StatGain;
struct TalentReward;
struct Troops;
struct WonWave;

/// A kind of the roster with its level and count, as `Archer, level 2, 3 troops`.
void PrintTo(const SoldierInfo& soldier, std::ostream* out);
/// What a pop-up owes, by its parts that are not empty.
void PrintTo(const Reward& reward, std::ostream* out);
void PrintTo(const Troops& troops, std::ostream* out);
void PrintTo(const WonWave& wave, std::ostream* out);
void PrintTo(const TalentReward& talents, std::ostream* out);
void PrintTo(const StatGain& gain, std::ostream* out);

} // namespace Pellmark
