/*
 * Names the animator parameters that unit code sets, such as Die as a trigger, Move as a bool and
 * AttackSpeed as a float; the strings must match the animators' own names, which can differ from
 * the constant's, as with Die and "IsDead".
 */
#pragma once

#include "engine/core/NameId.h"
#include "shell/core/Prelude.h"

/// The parameters of the soldiers' and the turrets' animators.
namespace Pellmark::AnimatorParamerter {

inline constexpr NameId Idle = "IsIdle";
inline constexpr NameId Move = "IsMove";
inline constexpr NameId Dance = "IsDance";
inline constexpr NameId Select = "IsSelect";
inline constexpr NameId Die = "IsDead";
inline constexpr NameId Lose = "IsLose";
inline constexpr NameId Attack = "IsAttack";
inline constexpr NameId AttackSpeed = "AttackSpeed";
inline constexpr NameId MoveSpeed = "MoveSpeed";
inline constexpr NameId Upgrade = "IsUpgrade";
inline constexpr NameId HandDown = "HandDown";
inline constexpr NameId HandUp = "HandUp";

} // namespace Pellmark::AnimatorParamerter
