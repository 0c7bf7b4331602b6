/*
 * Replaces the Ranger's projectiles with a continuous beam. The attack clip's event lights it
 * through ShootProjectile; from then on each tick redraws it and deals damage whenever the
 * inherited timer passes fireTime. isShooting says whether the beam is lit, and isAttacking
 * whether the attack was last switched on. StopBeam clears both, and runs on set-up, on freezing,
 * on losing the target and when the battle ends.
 */
#include "battle/units/Phoenix.h"

#include "engine/render/Line.h"
#include "engine/render/ParticleEmitter.h"
#include "shell/core/GameController.h"

namespace Pellmark {

namespace {

/// The length of beam that its pattern covers, and how many such lengths flow by in a second.
constexpr float PatternLength = 3;
constexpr float ScrollSpeed = 3;

ParticleEmitter& AddGlow(Entity& phoenix, const char* effect)
{
    return phoenix.CreateChild(effect).Add<ParticleEmitter>(effect, PlayMode::OnRequest);
}

void Place(const ParticleEmitter& glow, Vec3 position, Vec3 facing)
{
    glow.GetEntity().SetPosition(position);
    glow.GetEntity().LookAt(facing);
}

} // namespace

Phoenix::Phoenix(Entity& entity, const UnitTemplate& build, std::string_view modelName)
    : Ranger(entity, build, modelName), beamLine(entity.Add<Line>("Beam")), beamStartEff(AddGlow(entity, "BeamStart")),
      beamEndEff(AddGlow(entity, "BeamEnd"))
{
}

void Phoenix::SetInfo(int level, const SoldierUnitData& data, TeamType teamType, SoldierType type, UnitRank rank)
{
    Ranger::SetInfo(level, data, teamType, type, rank);
    // A pooled unit may come back with its beam still lit from its last life.
    StopBeam();
}

void Phoenix::SetAttack(bool isAttack)
{
    Ranger::SetAttack(isAttack);
    isAttacking = isAttack;
}

void Phoenix::FreezeEffect()
{
    Ranger::FreezeEffect();
    // The beam burns on isShooting and a target, not on the attack clip, so it has to be put out
    // here.
    StopBeam();
}

void Phoenix::ShootProjectile()
{
    if (!TargetEnemy)
        return;
    if (!isShooting) {
        isShooting = true;
        beamLine.SetEnabled(true);
        beamStartEff.Play();
        beamEndEff.Play();
    }
    // Later clip events come here too. A step of zero places the beam at once without adding to
    // the damage timer.
    UpdateBeam(0);
}

void Phoenix::CheckAttackEnemy(float /*dt*/)
{
    // The inherited timer paces the beam's damage here, so this override only switches the attack
    // on or off.
    if (!TargetEnemy && isShooting)
        StopBeam();
    else if (TargetEnemy && !isAttacking)
        SetAttack(true);
}

void Phoenix::OnTickableUpdated(float dt)
{
    if (isShooting && Controller().State != GameState::InBattle)
        StopBeam();
    // The base tick runs the AI first, so the beam is then drawn to the target chosen in this
    // frame.
    Ranger::OnTickableUpdated(dt);
    UpdateBeam(dt);
}

void Phoenix::OnSoldierDead(const SoldierDeadEvent& death)
{
    // The base call clears TargetEnemy if it was the one that died, so the check below must follow
    // it.
    Ranger::OnSoldierDead(death);
    if (!TargetEnemy)
        StopBeam();
}

void Phoenix::UpdateBeam(float dt)
{
    if (!isShooting || !TargetEnemy)
        return;
    timer += dt;
    // With a fireTime of 0.1 and frames of 0.04, damage falls on the third frame, at 0.12, and the
    // count starts again from 0.
    if (timer > fireTime) {
        timer = 0;
        TargetEnemy->TakeDamage(Info.damage, this);
    }
    // That may have killed it.
    if (TargetEnemy)
        DrawBeam(dt);
}

void Phoenix::DrawBeam(float dt)
{
    const Vec3 from = ShootPoint();
    const Vec3 to = TargetEnemy->TargetPoint().Position();
    beamLine.SetEnds(from, to);
    // Keeps the pattern from stretching with distance: a beam 6 long repeats it twice.
    beamLine.SetRepeats(glm::distance(from, to) / PatternLength);
    beamLine.Scroll(-ScrollSpeed * dt);
    Place(beamStartEff, from, to);
    Place(beamEndEff, to, from);
}

void Phoenix::StopBeam()
{
    SetAttack(false);
    isShooting = false;
    beamStartEff.Stop(StopMode::ClearParticles);
    beamEndEff.Stop(StopMode::ClearParticles);
    beamLine.SetEnabled(false);
}

} // namespace Pellmark
