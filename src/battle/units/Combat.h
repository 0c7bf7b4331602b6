#pragma once

#include "engine/physics/Collider.h"
#include "shell/data/SoldierListData.h"

namespace Pellmark {

/// Whoever strikes or fires: a unit or a turret.
class IDamageDealer {
public:
    virtual SoldierType GetSoldierType() const = 0;
    virtual DamageType GetDamageType() const = 0;
    virtual float GetAttackRange() const = 0;
    virtual SpecialAbilityType GetSpecialAbilityType() const = 0;
    virtual float GetDamageAoeRange() const = 0;
    virtual const Entity& GetTransform() const = 0;

protected:
    ~IDamageDealer() = default;
};

/// Whatever can be struck or shot: a unit or a castle.
class IAttackable {
public:
    virtual const Entity& TargetPoint() const = 0;
    virtual const Collider& GetCollider() const = 0;
    /// How far ahead of it a lobbed shot should be aimed.
    virtual Vec3 GetAttackOffset() const = 0;
    virtual void TakeDamage(float damage, const IDamageDealer* dealer) = 0;
    virtual void TakeSpecialEffect(SpecialAbilityType specialAbility) = 0;

protected:
    ~IAttackable() = default;
};

/// How the colliders of one side are marked.
struct Side {
    static constexpr Side Of(TeamType team) { return team == TeamType::Enemy ? Side{"Enemy", 8} : Side{"Player", 9}; }
    static constexpr Side Against(TeamType team)
    {
        return Of(team == TeamType::Enemy ? TeamType::Player : TeamType::Enemy);
    }

    constexpr LayerMask Mask() const { return MaskOf(layer); }

    NameId tag;
    int layer = 0;
};

/// The parts of a map that stop shots.
namespace Scenery {
inline constexpr int Layer = 0;
inline constexpr NameId Ground = "Ground";
inline constexpr NameId CastleWall = "CastleWall";
} // namespace Scenery

} // namespace Pellmark
