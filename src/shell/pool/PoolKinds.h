/*
 * Defines the kinds that index the prefab lists of the ObjectPooler. Each enumeration counts up
 * from 0 without gaps and is paired with an EnumNames overload, chosen by the type of its unnamed
 * argument, that returns the names in the same order. A new kind therefore needs its enumerator
 * and its name at the same position.
 */
#pragma once

#include "engine/core/Enums.h"
#include "shell/core/Prelude.h"

#include <cstdint>

/// The kinds of pooled object.
namespace Pellmark {

enum class EffectType : std::uint8_t {
    None,
    SoldierHit,
    BombExplosion,
    MergeSoldier,
    OpenSlot,
    SelectSlot,
    EmphasizeSlot,
    FireBallExplosion,
    IceBallExplosion,
    CannonMuzzle,
    CastleUpgrade
};

constexpr auto EnumNames(EffectType)
{
    return std::array{"None",         "SoldierHit",    "BombExplosion",     "MergeSoldier",     "OpenSlot",
                      "SelectSlot",   "EmphasizeSlot", "FireBallExplosion", "IceBallExplosion", "CannonMuzzle",
                      "CastleUpgrade"};
}

// Has no None, so a value-initialised ProjectileType is a Spear and not an empty choice.
enum class ProjectileType : std::uint8_t {
    Spear,
    Arrow,
    MagicBall,
    Bomb,
    FireBall,
    IceBall,
    AngleMagicBall,
    PhoenixLaser,
    BigArrow,
    CastleBallistaArrow
};

constexpr auto EnumNames(ProjectileType)
{
    return std::array{"Spear",   "Arrow",          "MagicBall",    "Bomb",     "FireBall",
                      "IceBall", "AngleMagicBall", "PhoenixLaser", "BigArrow", "CastleBallistaArrow"};
}

enum class CastleWeaponType : std::uint8_t { None, Ballista, SmallCannon, BigCannon };

constexpr auto EnumNames(CastleWeaponType)
{
    return std::array{"None", "Ballista", "SmallCannon", "BigCannon"};
}

enum class UIEffectType : std::uint8_t { None, FlyText, GoldSplash };

constexpr auto EnumNames(UIEffectType)
{
    return std::array{"None", "FlyText", "GoldSplash"};
}

} // namespace Pellmark
