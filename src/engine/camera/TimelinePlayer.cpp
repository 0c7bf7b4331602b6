/*
 * Moves a clock through the timeline and from it works out each bound camera's position and
 * whether it is on. The first Apply of a run records where a camera stands, and Release puts it
 * back there.
 */
#include "engine/camera/TimelinePlayer.h"

#include "engine/scene/Entity.h"
#include "engine/tween/Ease.h"

#include <algorithm>

namespace Vantor::Engine {

void TimelinePlayer::SetTimeline(Timeline newTimeline)
{
    Stop();
    timeline = std::move(newTimeline);
}

void TimelinePlayer::Bind(const std::string& track, VirtualCamera& camera)
{
    Binding& binding = bindings[track];
    Release(binding);
    binding.camera = &camera;
}

void TimelinePlayer::Play()
{
    time = 0;
    Apply();
}

void TimelinePlayer::Stop()
{
    time.reset();
    for (auto& [track, binding] : bindings)
        Release(binding);
}

void TimelinePlayer::Release(Binding& binding)
{
    // A camera the run has not touched has no origin and is left as it is.
    if (binding.camera && binding.origin) {
        binding.camera->GetEntity().SetPosition(*binding.origin);
        binding.camera->SetEnabled(false);
    }
    binding.origin.reset();
}

void TimelinePlayer::OnUpdate(float dt)
{
    if (!IsPlaying())
        return;
    time = std::min(*time + dt, timeline.Length());
    Apply();
}

void TimelinePlayer::Apply()
{
    for (const Timeline::Track& track : timeline.tracks) {
        if (const auto bound = bindings.find(track.name); bound != bindings.end() && bound->second.camera)
            Apply(track, bound->second);
    }
}

void TimelinePlayer::Apply(const Timeline::Track& track, Binding& binding) const
{
    Entity& entity = binding.camera->GetEntity();
    if (!binding.origin)
        binding.origin = entity.Position();

    bool isOn = false;
    Vec3 moved(0);
    for (const Timeline::Shot& shot : track.shots) {
        // With shots over 0–2 and 2–5 seconds, the second takes over at 2. It stays on at 5
        // because it ends with the timeline, which holds the last picture.
        isOn |= *time >= shot.start && (*time < shot.End() || shot.End() == timeline.Length());
        // Finished shots add their whole move and later ones nothing, so glides build on each
        // other.
        moved += shot.move * Eased(Ease::OutSine, std::clamp((*time - shot.start) / shot.duration, 0.0f, 1.0f));
    }
    entity.SetPosition(*binding.origin + entity.Rotation() * moved);
    binding.camera->SetEnabled(isOn);
}

} // namespace Vantor::Engine
