#pragma once

#include "battle/units/Ranger.h"

namespace Vantor::Engine {
class Line;
class ParticleEmitter;
} // namespace Vantor::Engine

namespace Pellmark {

/// Burns one enemy at a time with a steady beam. Castles take no harm from it.
class Phoenix : public Ranger {
public:
    Phoenix(Entity& entity, const UnitTemplate& build, std::string_view modelName);

    void SetInfo(int level, const SoldierUnitData& data, TeamType teamType, SoldierType type, UnitRank rank) override;
    void SetAttack(bool isAttack) override;
    void FreezeEffect() override;
    void ShootProjectile() override;
    void CheckAttackEnemy(float dt) override;
    bool CanHurtCastles() const override { return false; }

    bool IsShooting() const { return isShooting; }

private:
    void OnTickableUpdated(float dt) override;
    void OnSoldierDead(const SoldierDeadEvent& death) override;

    void UpdateBeam(float dt);
    void DrawBeam(float dt);
    void StopBeam();

    Line& beamLine;
    ParticleEmitter& beamStartEff;
    ParticleEmitter& beamEndEff;
    bool isShooting = false;
    bool isAttacking = false;
};

} // namespace Pellmark
