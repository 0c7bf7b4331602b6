#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Vantor::Engine {

/// Plays one clip that may loop, and any number of one-shots over it. What is playing is counted in steps, so the game
/// runs the same with and without a sound card.
///
/// A disabled source is silent and starts nothing. A loop that disabling cut off starts again when it is enabled.
class AudioSource : public Component {
public:
    using Component::Component;

    /// Plays `clip` from its start, in place of what Play started before.
    void Play();
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);
    /// Ends the one-shots too.
    void Stop();
    bool IsPlaying() const { return !sounds.empty(); }

    /// From 0 to 1. It applies to what is already playing too.
    float Volume() const { return volume; }
    void SetVolume(float newVolume);

    /// Play reads these two.
    const AudioClip* clip = nullptr;
    bool loop = false;

    /// Fires for every sound that starts, heard or not.
    Signal<const AudioClip&> onStarted;

private:
    enum class Kind { Clip, Loop, OneShot };

    struct Sound {
        Kind kind;
        float volumeScale;
        float secondsLeft;
        AudioDevice::Voice voice;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float dt) override;

    void Start(const AudioClip& sound, Kind kind, float volumeScale);

    std::vector<Sound> sounds;
    float volume = 1;
    bool resumesLoop = false;
};

} // namespace Vantor::Engine
