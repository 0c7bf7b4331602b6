#pragma once

#include "engine/core/Enums.h"
#include "shell/core/Prelude.h"

#include <cstdint>

namespace Pellmark {

/// The nine army-wide talents. Saves hold these numbers.
enum class TalentType : std::uint8_t {
    Attack,
    AttackArmy,
    AttackBeast,
    AttackMagic,
    IncreaseHPCastle,
    AttackDragon,
    IncreaseGold,
    GoldReduction,
    Lucky,
};

constexpr auto EnumNames(TalentType)
{
    return std::array{"Attack",       "AttackArmy",   "AttackBeast",   "AttackMagic", "IncreaseHPCastle",
                      "AttackDragon", "IncreaseGold", "GoldReduction", "Lucky"};
}

/// What an army-wide talent boosts in the kinds it affects.
enum class TalentIndex : std::uint8_t { None, DamageAttack, Speed };

constexpr auto EnumNames(TalentIndex)
{
    return std::array{"None", "DamageAttack", "Speed"};
}

/// The stat that an upgrade of a soldier's own talents raises.
enum class UpdateTalentType : std::uint8_t { Damage, AktSpeed, Hp };

constexpr auto EnumNames(UpdateTalentType)
{
    return std::array{"Damage", "AktSpeed", "Hp"};
}

/// The first kinds of the unlock order have talents of their own, a row each.
inline constexpr int SoldierTalentRows = 5;

} // namespace Pellmark
