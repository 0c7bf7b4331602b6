#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace Vantor::Engine {

/// The state behind a Tween. A sequence is a track that holds other tracks.
struct TweenTrack : Tracked {
    /// A track and the time at which its sequence starts it.
    struct Clip {
        float start;
        std::unique_ptr<TweenTrack> track;
    };

    bool IsActive() const { return !isOver && target.IsAlive(); }
    float TotalLength() const { return delay + duration * static_cast<float>(loops); }

    /// Shows the state at `time` since its start, which never decreases between two rewinds.
    void Seek(double time);

    Lifetime target;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::vector<Clip> clips;
    Callback<> onUpdate;
    Callback<> onComplete;

    double elapsed = 0;
    int cycle = 0;
    bool isPaused = false;
    bool isOver = false;

private:
    void Show(float timeInCycle);
    void RewindClips();
};

/// Owns the playing tweens and advances them in the order they were started.
class TweenPlayer {
public:
    TweenPlayer() { tracks.reserve(1000); }

    TweenTrack& Add(const Tracked& target);
    /// Hands a track over to a sequence.
    std::unique_ptr<TweenTrack> Release(const TweenTrack* track);
    void KillAll(const Tracked& target);
    void Advance(float dt);

private:
    std::vector<std::unique_ptr<TweenTrack>> tracks;
};

} // namespace Vantor::Engine
