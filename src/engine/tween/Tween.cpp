/*
 * Starts tweens and lets their handles steer them. The functions in Tweens add a track to the
 * TweenPlayer and fill it with closures; the Tween they return holds a handle to that track, and
 * its setters write straight into the track's fields, so a copy steers the same tween. The player
 * then moves the track forward, and only Complete seeks it from here. A Sequence has a track of
 * its own, takes other tracks out of the player and keeps them as clips with start times.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Entity.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenPlayer.h"

#include <algorithm>

namespace Vantor::Engine {

namespace {

/// A Catmull-Rom curve through waypoints, sampled so that it can be walked by distance.
class Curve {
public:
    // Each leg runs from b to c, with a and d as the neighbours that shape it; clamping the index
    // repeats the first or last waypoint where a neighbour is lacking. A single waypoint gives no
    // legs and a curve that stays put, while an empty list throws from at(0).
    explicit Curve(const std::vector<Vec3>& waypoints) : points{waypoints.at(0)}
    {
        constexpr int SamplesPerLeg = 24;
        const int last = static_cast<int>(waypoints.size()) - 1;
        const auto at = [&](int i) { return waypoints[static_cast<std::size_t>(std::clamp(i, 0, last))]; };
        for (int leg = 0; leg < last; ++leg) {
            const Vec3 a = at(leg - 1), b = at(leg), c = at(leg + 1), d = at(leg + 2);
            for (int sample = 1; sample <= SamplesPerLeg; ++sample) {
                const float t = static_cast<float>(sample) / SamplesPerLeg;
                const Vec3 point =
                    b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
                distances.push_back(distances.back() + glm::distance(points.back(), point));
                points.push_back(point);
            }
        }
    }

    // Shares outside 0 to 1, which an overshooting ease gives, stop at the ends. upper_bound finds
    // the first sample strictly farther along, so the divisor is above zero even where samples
    // coincide. With distances 0, 2 and 5, share 0.5 means 2.5, so next is 2 and t is 0.5 / 3.
    Vec3 At(float share) const
    {
        const float distance = std::max(share, 0.0f) * distances.back();
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
        if (next == points.size())
            return points.back();
        const float t = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
        return Lerp(points[next - 1], points[next], t);
    }

private:
    std::vector<Vec3> points;
    std::vector<float> distances{0};
};

} // namespace

Tween::Tween(TweenTrack& track) : track(&track) {}

Tween Tween::SetEase(Ease ease) const
{
    track->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    track->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    track->loops = count;
    track->loopType = type;
    return *this;
}

Tween Tween::OnUpdate(Callback<> call) const
{
    track->onUpdate = std::move(call);
    return *this;
}

Tween Tween::OnComplete(Callback<> call) const
{
    track->onComplete = std::move(call);
    return *this;
}

bool Tween::IsActive() const
{
    return track && track->IsActive();
}

void Tween::SetPaused(bool isPaused) const
{
    if (track)
        track->isPaused = isPaused;
}

void Tween::Kill() const
{
    if (track)
        track->isOver = true;
}

void Tween::Complete() const
{
    // Seek does the finishing, so begin still runs first if the delay has not passed, and a tween
    // that is already over is left alone.
    if (track && track->loops != Forever)
        track->Seek(track->TotalLength());
}

Sequence::Sequence(const Tracked& target) : Tween(World::Use<TweenPlayer>().Add(target)) {}

Sequence& Sequence::Append(Tween tween)
{
    return Insert(track->duration, tween);
}

Sequence& Sequence::Join(Tween tween)
{
    return Insert(track->clips.empty() ? 0 : track->clips.back().start, tween);
}

Sequence& Sequence::AppendInterval(float seconds)
{
    track->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback<> call)
{
    // A tween of no length ends on the first Seek that reaches it, so its completion callback
    // fires at this point of the timeline.
    return Append(Tweens::Progress(*track, 0, {}).OnComplete(std::move(call)));
}

// The clip's length is measured here, so its delay and loops must be set before it is added.
// Release gives null for a tween the player no longer holds, such as one already in a sequence,
// and then nothing is added.
Sequence& Sequence::Insert(float time, Tween tween)
{
    if (auto clip = World::Use<TweenPlayer>().Release(tween.track.Get())) {
        track->duration = std::max(track->duration, time + clip->TotalLength());
        track->clips.push_back({time, std::move(clip)});
    }
    return *this;
}

namespace Tweens {

Tween Progress(const Tracked& target, float duration, std::function<void(float)> apply, std::function<void()> begin)
{
    TweenTrack& track = World::Use<TweenPlayer>().Add(target);
    track.duration = duration;
    track.apply = std::move(apply);
    track.begin = std::move(begin);
    return Tween(track);
}

Tween MoveTo(Entity& entity, Vec3 position, float duration)
{
    return To(entity, std::bind_front(&Entity::Position, &entity), std::bind_front(&Entity::SetPosition, &entity),
              position, duration);
}

Tween LocalMoveTo(Entity& entity, Vec3 position, float duration)
{
    return To(entity, std::bind_front(&Entity::LocalPosition, &entity),
              std::bind_front(&Entity::SetLocalPosition, &entity), position, duration);
}

Tween ScaleTo(Entity& entity, Vec3 scale, float duration)
{
    const auto set = [&entity](Vec3 value) { entity.SetLocalScale(value); };
    return To(entity, std::bind_front(&Entity::LocalScale, &entity), set, scale, duration);
}

Tween LocalRotateTo(Entity& entity, Quat rotation, float duration)
{
    // Shared because one closure writes the start rotation when the tween begins and the other
    // reads it on each update.
    const auto from = std::make_shared<Quat>();
    return Progress(
        entity, duration, [=, &entity](float t) { entity.SetLocalRotation(glm::slerp(*from, rotation, t)); },
        [=, &entity] { *from = entity.LocalRotation(); });
}

Tween Path(const Tracked& target, const std::vector<Vec3>& waypoints, float duration, std::function<void(Vec3)> set)
{
    return Progress(target, duration, [curve = Curve(waypoints), set = std::move(set)](float t) { set(curve.At(t)); });
}

void KillAll(const Tracked& target)
{
    World::Use<TweenPlayer>().KillAll(target);
}

} // namespace Tweens

} // namespace Vantor::Engine
