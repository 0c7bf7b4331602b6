#pragma once

#include "battle/castle/CastleTemplate.h"
#include "battle/units/Combat.h"
#include "battle/units/SoldierUnitInfo.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Vantor::Engine {
class ParticleEmitter;
}

namespace Pellmark {

class CastleWeapon;
class ProgressBarSprite;

/// One side's castle on a map. It is set up afresh for every battle, and its fall decides the battle.
class Castle : public Component, public IAttackable {
public:
    Castle(Entity& entity, const CastleTemplate& build, TeamType team);

    /// A plain pool of hit points. With none, the enemy's falls at the first blow.
    void SetInfo(float hp);
    /// With the stats and the turrets of that level. A `castleHp` or `damage` that is not negative replaces the
    /// level's.
    void SetInfo(int level, float castleHp, float damage);
    void SetWeapon(int level);

    void TakeDamage(float damage, const IDamageDealer* dealer) override;
    /// In a boss wave the enemy's stands and falls with its bosses.
    bool IsDestroyed() const;

    /// One of its target points, drawn anew at each call.
    const Entity& TargetPoint() const override;
    const Collider& GetCollider() const override { return collider; }
    Vec3 GetAttackOffset() const override { return Vec3(0); }
    void TakeSpecialEffect(SpecialAbilityType /*specialAbility*/) override {}

    /// Standing, with turrets that shoot at the units of the other side.
    bool IsArmed() const { return isStanding && !weaponList.empty(); }
    float Hp() const { return curHp; }
    const std::vector<Handle<CastleWeapon>>& Weapons() const { return weaponList; }

    const TeamType Team;

private:
    void PlayTakeDamageEffect(const IDamageDealer& dealer) const;
    void Fall();
    void PlayDestroyEffect();
    Routine CoShowRuins();
    void RaiseCastleCollapsedEvent() const;
    void RaiseCastleExplosedComplete() const;

    const CastleTemplate build;
    Entity& castleModelTrans;
    Entity& ChineseFlags;
    Entity& destructionRemainGo;
    ProgressBarSprite& hpBar;
    ParticleEmitter& explosionEff;
    Collider& collider;
    std::vector<const Entity*> lsTargets;

    SoldierUnitInfo Info;
    std::vector<Handle<CastleWeapon>> weaponList;
    float maxHp = 0;
    float curHp = 0;
    /// From its set-up to its fall. One that is only scenery, as in the boss's lair, takes no hits.
    bool isStanding = false;
    Tween sinking;
    Tween ruinsRising;
};

} // namespace Pellmark
