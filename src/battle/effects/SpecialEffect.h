#pragma once

#include "shell/data/SoldierListData.h"

#include <optional>

namespace Pellmark {

class Soldier;

enum class EffectState : std::uint8_t { None, Start, Doing, IntervalCauseEffect, Finished };

/// A status that sits on a unit for a time. It takes hold at the unit's next update.
class SpecialEffect {
public:
    SpecialEffect(float liveTime, Soldier& soldier) : soldier(soldier), liveTime(liveTime) {}
    virtual ~SpecialEffect() = default;

    void UpdatePerFrame(float dt);

    EffectState State = EffectState::Start;

protected:
    Soldier& soldier;

private:
    virtual void StartAction() = 0;
    virtual void FinishAction() = 0;

    float liveTime;
};

/// Makes a unit walk and strike more slowly.
class SlowEffect final : public SpecialEffect {
public:
    using SpecialEffect::SpecialEffect;

private:
    void StartAction() override;
    void FinishAction() override;
};

/// Stops a unit altogether.
class FreezeEffect final : public SpecialEffect {
public:
    using SpecialEffect::SpecialEffect;

private:
    void StartAction() override;
    void FinishAction() override;
};

/// The statuses on one unit: at most one of each kind.
class SpecialEffectList {
public:
    /// One that is already there is not prolonged.
    void Add(SpecialAbilityType type, Soldier& soldier);
    void UpdatePerFrame(float dt);
    /// Drops them without their end actions.
    void Clear();

private:
    std::optional<SlowEffect> slow;
    std::optional<FreezeEffect> freeze;
};

} // namespace Pellmark
