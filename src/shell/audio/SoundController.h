#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "framework/singleton/Singleton.h"
#include "shell/audio/SoundData.h"

#include <span>

namespace Pellmark {

/// Plays the effects and the music, and keeps the player's sound, music and vibration switches.
class SoundController : public Singleton<SoundController> {
public:
    explicit SoundController(Entity& entity) : Singleton(entity, Persistence::AcrossScenes) {}

    bool IsSoundOn() const { return soundSource.IsEnabled(); }
    bool IsMusicOn() const { return musicSource.IsEnabled(); }
    bool IsVibrationOn() const { return isVibrationOn; }
    void SetSoundOn(bool isOn);
    void SetMusicOn(bool isOn);
    void SetVibrationOn(bool isOn);

    void PlayOneShot(SoundType soundType, float volumeScale = 1);
    /// Fades out after a moment.
    void PlayOneShotEffect(SoundType soundType, float volumeScale = 1);
    /// One of these at random.
    void PlayOneShot(std::span<const SoundType> soundTypes, float volumeScale = 1);
    void PlayOneShot(const AudioClip* sound, float volumeScale = 1);

    /// Fades the music down, changes it, and fades it up. It loops.
    void ChangeBackgroundMusic(SoundType soundType, float volume);
    void ChangeBackgroundMusic(const AudioClip* clip, float volume);
    /// Plays a piece once. Without a `finishedAction` the music before it comes back.
    void PlayMusic(SoundType soundType, Callback<> finishedAction = {});
    void PlayMusic(const AudioClip* clip, Callback<> finishedAction = {});

    void StopSound();
    void StopMusic();

    AudioSource& soundSource = GetEntity().Add<AudioSource>();
    AudioSource& musicSource = GetEntity().Add<AudioSource>();
    SoundData EffectSoundData;

private:
    void Init() override;
    void ChooseSoundSets();

    /// Whether it played.
    bool PlayAtVolume(SoundType soundType, float volumeScale);
    void FadeMusicTo(float volume);
    Routine CoFadeEffects();
    Routine CoAwaitEndOfMusic(Callback<> continuation);

    SoundData musicData;
    Tween musicFade;
    bool isVibrationOn = true;
};

inline SoundController& Sound()
{
    return *SoundController::Instance;
}

/// The sound of every button.
void PlayClick();

} // namespace Pellmark
