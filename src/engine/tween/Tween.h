#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <vector>

namespace Vantor::Engine {

class Entity;
struct TweenTrack;

enum class LoopType { Restart, Yoyo };

inline constexpr int Forever = -1;

/// Refers to a change that plays by itself over scaled game time, and dies with its target. Safe to keep, copy or drop.
///
///     Tweens::ScaleTo(entity, Vec3(1.1f), 0.4f).SetEase(Ease::InOutSine).SetLoops(Forever, LoopType::Yoyo);
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenTrack& track);

    /// OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How many times it plays in all; a yoyo's way back counts as one.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween OnUpdate(Callback<> call) const;
    Tween OnComplete(Callback<> call) const;

    /// Neither finished nor killed.
    bool IsActive() const;
    void SetPaused(bool isPaused) const;

    /// Stops it where it is, without its completion callback.
    void Kill() const;
    /// Jumps to the end and runs the completion callback. An endless tween has no end to jump to.
    void Complete() const;

protected:
    friend class Sequence;

    Handle<TweenTrack> track;
};

/// Tweens, pauses and calls laid out on one timeline, all added in the frame it is made. It loops by restarting.
class Sequence : public Tween {
public:
    explicit Sequence(const Tracked& target);

    Sequence& Append(Tween tween);
    /// Plays it alongside the last one appended.
    Sequence& Join(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback<> call);

private:
    Sequence& Insert(float time, Tween tween);
};

/// The ways to start a tween. Those that go "to" a value read where they start from when their delay has passed.
namespace Tweens {

/// Calls `apply` with the eased progress, from 0 to 1; `begin` runs once before that.
Tween Progress(const Tracked& target, float duration, std::function<void(float)> apply,
               std::function<void()> begin = {});

template <class T, class Setter>
Tween Value(const Tracked& target, T from, T to, float duration, Setter set)
{
    return Progress(target, duration, [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); });
}

template <class T, class Getter, class Setter>
Tween To(const Tracked& target, Getter get, Setter set, T to, float duration)
{
    const auto from = std::make_shared<T>();
    return Progress(
        target, duration, [=](float t) { set(t == 1 ? to : Lerp(*from, to, t)); }, [=] { *from = get(); });
}

Tween MoveTo(Entity& entity, Vec3 position, float duration);
Tween LocalMoveTo(Entity& entity, Vec3 position, float duration);
Tween ScaleTo(Entity& entity, Vec3 scale, float duration);
Tween LocalRotateTo(Entity& entity, Quat rotation, float duration);

/// Moves a point along a smooth curve through the waypoints, evenly by distance.
Tween Path(const Tracked& target, const std::vector<Vec3>& waypoints, float duration, std::function<void(Vec3)> set);

/// Kills every tween whose target is that object.
void KillAll(const Tracked& target);

} // namespace Tweens

} // namespace Vantor::Engine
