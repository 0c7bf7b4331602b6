/*
 * Runs the slow and freeze statuses of a unit. Add fills a slot, and each update moves its status
 * on from Start through Doing to Finished, calling the soldier's matching effect and cancel
 * methods on the way.
 */
#include "battle/effects/SpecialEffect.h"

#include "battle/units/Soldier.h"
#include "shell/data/GameConfiguration.h"

namespace Pellmark {

namespace {

template <class Status>
void Advance(std::optional<Status>& effect, float dt)
{
    if (!effect)
        return;
    effect->UpdatePerFrame(dt);
    // An emptied slot lets Add accept this kind again.
    if (effect->State == EffectState::Finished)
        effect.reset();
}

} // namespace

// Takes one step per update. With a liveTime of 0.1 and a dt of 0.2 the status still starts in the
// first update and finishes in the second, so FinishAction never comes without StartAction.
void SpecialEffect::UpdatePerFrame(float dt)
{
    liveTime -= dt;
    if (State == EffectState::Start) {
        StartAction();
        State = EffectState::Doing;
    } else if (State == EffectState::Doing && liveTime <= 0) {
        FinishAction();
        State = EffectState::Finished;
    } else if (State == EffectState::IntervalCauseEffect) {
        State = EffectState::Doing;
    }
}

void SlowEffect::StartAction()
{
    soldier.SlowEffect();
}

void SlowEffect::FinishAction()
{
    soldier.CancelSlowEffect();
}

void FreezeEffect::StartAction()
{
    soldier.FreezeEffect();
}

void FreezeEffect::FinishAction()
{
    soldier.CancelFreezeEffect();
}

void SpecialEffectList::Add(SpecialAbilityType type, Soldier& soldier)
{
    if (type == SpecialAbilityType::Slow && !slow)
        slow.emplace(Config().mageSlowTime, soldier);
    else if (type == SpecialAbilityType::Freeze && !freeze)
        freeze.emplace(Config().freezeTime, soldier);
}

void SpecialEffectList::UpdatePerFrame(float dt)
{
    Advance(slow, dt);
    Advance(freeze, dt);
}

void SpecialEffectList::Clear()
{
    slow.reset();
    freeze.reset();
}

} // namespace Pellmark
