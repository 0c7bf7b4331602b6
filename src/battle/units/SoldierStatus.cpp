/*
 * Applies slow and freeze to a soldier and keeps speed, path finding, animation and whiteness in
 * step with them. The effect methods only set a flag or a pace, and RefreshFrost then derives the
 * rest from both flags. Flags must therefore change before it runs.
 */
#include "battle/units/Soldier.h"
#include "battle/units/UnitBoosts.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ModelRenderer.h"
#include "shell/data/GameConfiguration.h"

namespace Pellmark {

namespace {

// Some colour is left, so that the sides can still be told apart.
constexpr float SlowedWhiteness = 0.45f;
constexpr float FrozenWhiteness = 0.78f;

constexpr float AgentHeight = 1;

} // namespace

// A soldier without hit points left takes no new effects.
void Soldier::TakeSpecialEffect(SpecialAbilityType specialAbility)
{
    if (Info.unitHp > 0)
        specialEffectList.Add(specialAbility, *this);
}

void Soldier::SlowEffect()
{
    isSlowed = true;
    SetPace(PlusPercent(-Config().speedSlowPercent));
}

void Soldier::CancelSlowEffect()
{
    isSlowed = false;
    SetPace(1);
}

// Scales from baseInfo and not from the current stats, so repeated slowing never compounds and a
// share of 1 restores the full speeds. With a slow of 30 percent the share is 0.7, and a move
// speed of 2 becomes 1.4.
void Soldier::SetPace(float share)
{
    Info.attackSpeed = baseInfo.attackSpeed * share;
    Info.moveSpeed = baseInfo.moveSpeed * share;
    pathFinder.maxSpeed = Info.moveSpeed;
    RefreshAnimationParam();
    RefreshFrost();
}

void Soldier::FreezeEffect()
{
    isFrozen = true;
    RefreshFrost();
}

void Soldier::CancelFreezeEffect()
{
    isFrozen = false;
    RefreshFrost();
}

void Soldier::ClearSpecialEffects()
{
    specialEffectList.Clear();
    isSlowed = isFrozen = false;
    RefreshFrost();
}

void Soldier::RefreshFrost()
{
    RefreshMobility();
    // Without a height it is in nobody's way.
    pathFinder.height = isFrozen ? 0 : AgentHeight;
    animator.SetEnabled(!isFrozen);
    // Freezing outranks slowing. A soldier that thaws while still slowed falls back to the slowed
    // tint.
    model.SetWhiteness(isFrozen ? FrozenWhiteness : isSlowed ? SlowedWhiteness : 0);
}

} // namespace Pellmark
