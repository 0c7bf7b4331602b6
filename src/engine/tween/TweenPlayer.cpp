/*
 * Turns elapsed time into calls on the tweens' closures. Advance adds the step to a track's
 * elapsed time and hands it to Seek, which picks the cycle; Show then applies the eased progress
 * and seeks the clips, which work the same way. A track in the player's list that ends or is
 * killed is only marked, and Advance drops it after its loop.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace Vantor::Engine {

void TweenTrack::Seek(double time)
{
    time -= delay;
    if (time < -GameTime::Tolerance || !IsActive())
        return;
    if (begin)
        std::exchange(begin, {})();

    // With a duration of 0.5 and 3 loops, time 1.2 is 0.2 into cycle 2. Time 1.5 ends the tween
    // still in cycle 2, not 3, so a yoyo finishes in the right direction.
    const bool isEnd = duration <= 0 || (loops != Forever && time >= double{duration} * loops - GameTime::Tolerance);
    const int reached = isEnd ? std::max(loops, 1) - 1 : static_cast<int>(time / duration);
    if (reached > cycle && !clips.empty()) {
        // Lets clips short of their end finish, callbacks included, before they are rewound.
        Show(duration);
        RewindClips();
    }
    cycle = reached;
    Show(isEnd ? duration : static_cast<float>(time - double{duration} * cycle));
    onUpdate();

    if (isEnd && IsActive()) {
        // Set before the callback, so that calling Complete from inside it cannot run it again.
        isOver = true;
        onComplete();
    }
}

void TweenTrack::Show(float timeInCycle)
{
    if (apply) {
        const float t = duration > 0 ? timeInCycle / duration : 1;
        apply(Eased(ease, loopType == LoopType::Yoyo && cycle % 2 == 1 ? 1 - t : t));
    }
    for (const Clip& clip : clips) {
        if (IsActive())
            clip.track->Seek(timeInCycle - clip.start);
    }
}

// begin stays spent, so later cycles reuse the start values read in the first one.
void TweenTrack::RewindClips()
{
    for (const Clip& clip : clips) {
        clip.track->isOver = false;
        clip.track->cycle = 0;
        clip.track->RewindClips();
    }
}

TweenTrack& TweenPlayer::Add(const Tracked& target)
{
    TweenTrack& track = *tracks.emplace_back(std::make_unique<TweenTrack>());
    track.target = target.GetLifetime();
    return track;
}

// The emptied slot stays until Advance erases it, so its indices hold when a callback builds a
// sequence.
std::unique_ptr<TweenTrack> TweenPlayer::Release(const TweenTrack* track)
{
    const auto slot = std::ranges::find(tracks, track, &std::unique_ptr<TweenTrack>::get);
    return slot != tracks.end() ? std::move(*slot) : nullptr;
}

void TweenPlayer::KillAll(const Tracked& target)
{
    for (const auto& track : tracks) {
        if (track && track->target == target.GetLifetime())
            track->isOver = true;
    }
}

void TweenPlayer::Advance(float dt)
{
    // Tweens started by a callback begin in the next step.
    const std::size_t count = tracks.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenTrack* const track = tracks[i].get();
        if (!track || track->isPaused)
            continue;
        try {
            track->Seek(track->elapsed += dt);
        } catch (...) {
            track->isOver = true;
            ReportCurrentException();
        }
    }
    std::erase_if(tracks, [](const auto& track) { return !track || !track->IsActive(); });
}

} // namespace Vantor::Engine
