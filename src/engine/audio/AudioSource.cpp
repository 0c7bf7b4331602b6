/*
 * Keeps a list of the sounds this source has started and counts down their remaining time itself,
 * without asking the device whether they have ended. Play and PlayOneShot both go through Start,
 * and the list holds at most one sound that is not a one-shot.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

namespace Vantor::Engine {

void AudioSource::Play()
{
    const auto isReplaced = [](const Sound& sound) { return sound.kind != Kind::OneShot; };
    if (const auto replaced = std::ranges::find_if(sounds, isReplaced); replaced != sounds.end()) {
        World::Use<AudioDevice>().Stop(replaced->voice);
        sounds.erase(replaced);
    }
    // With no clip set, Play only ends the earlier one.
    if (clip)
        Start(*clip, loop ? Kind::Loop : Kind::Clip, 1);
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale)
{
    Start(sound, Kind::OneShot, volumeScale);
}

void AudioSource::Start(const AudioClip& sound, Kind kind, float volumeScale)
{
    if (!IsRunning())
        return;
    const auto repeat = kind == Kind::Loop ? AudioDevice::Repeat::Forever : AudioDevice::Repeat::Once;
    sounds.push_back(
        {kind, volumeScale, sound.length, World::Use<AudioDevice>().Play(sound, volume * volumeScale, repeat)});
    onStarted(sound);
}

void AudioSource::Stop()
{
    for (const Sound& sound : sounds)
        World::Use<AudioDevice>().Stop(sound.voice);
    sounds.clear();
    // Stopping a disabled source also cancels the loop that enabling would have restarted.
    resumesLoop = false;
}

void AudioSource::SetVolume(float newVolume)
{
    volume = std::clamp(newVolume, 0.0f, 1.0f);
    for (const Sound& sound : sounds)
        World::Use<AudioDevice>().SetVolume(sound.voice, volume * sound.volumeScale);
}

void AudioSource::OnEnable()
{
    if (std::exchange(resumesLoop, false))
        Play();
}

void AudioSource::OnDisable()
{
    // Read before Stop, which empties the list and clears resumesLoop; the flag is therefore set
    // afterwards.
    const bool wasLooping = std::ranges::count(sounds, Kind::Loop, &Sound::kind) > 0;
    Stop();
    resumesLoop = wasLooping;
}

void AudioSource::OnUpdate(float /*dt*/)
{
    // Sound does not follow the time scale.
    for (Sound& sound : sounds) {
        // A loop is never counted down, so it stays listed until Play or Stop removes it.
        if (sound.kind != Kind::Loop)
            sound.secondsLeft -= GameTime::FixedStep;
    }
    std::erase_if(sounds, [](const Sound& sound) { return sound.secondsLeft <= 0; });
}

} // namespace Vantor::Engine
