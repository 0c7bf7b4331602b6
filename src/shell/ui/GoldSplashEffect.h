#pragma once

#include "engine/core/Math.h"
#include "framework/pool/Prefab.h"
#include "shell/ui/UIEffect.h"

namespace Pellmark {

/// Plays a burst and, after a wait, pulls each particle so that it reaches a point as its life ends.
class MoveParticleToPoint : public Component {
public:
    MoveParticleToPoint(Entity& entity, UIParticles& particles) : Component(entity), particles(particles) {}

    /// `dest` is measured from the centre of the burst.
    void SetInfo(Vec2 dest, float secondsToWait);

private:
    void OnUpdate(float dt) override;
    Routine CoPlay();

    UIParticles& particles;
    Vec2 destination{0};
    float waitTime = 0;
};

/// A splash of coins that gather at a point, where they bring the gold counter up to date.
class GoldSplashEffect : public UIEffect {
public:
    static Prefab MakePrefab();

    GoldSplashEffect(Entity& entity, UIParticles& coins);

    void SetInfo(Vec2 startPos, Vec2 dest);

private:
    MoveParticleToPoint& moveToPoint;
};

} // namespace Pellmark
