#include "shell/audio/SoundController.h"

#include "engine/assets/Json.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "framework/events/EventManager.h"
#include "shell/data/RemoteConfigManager.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/Saved.h"

namespace Pellmark {

using namespace PlayerPrefParameter;

namespace {

constexpr float EffectFadeDelay = 0.8f;
constexpr float EffectFadePerSecond = 0.35f;
constexpr float MusicFadeSeconds = 1;
constexpr float VolumeAtChange = 0.1f;
constexpr float VolumeOnReturn = 0.3f;

bool IsSwitchedOn(Key key)
{
    return Saved::Flag(key, true);
}

} // namespace

void PlayClick()
{
    Sound().PlayOneShot(SoundType::Click);
}

void SoundController::Init()
{
    soundSource.SetEnabled(IsSwitchedOn(SOUND));
    musicSource.SetEnabled(IsSwitchedOn(MUSIC));
    isVibrationOn = IsSwitchedOn(VIBRATION);

    ChooseSoundSets();
    // Whether this is the regional build is known only once the remote values and the device's language have come.
    EventManager::Instance().AddListener<RemoteConfigFetched>(this, &SoundController::ChooseSoundSets);
}

void SoundController::ChooseSoundSets()
{
    const Json sets = Json::Load("data/sounds.json")[Remote().IsChina ? "regional" : "normal"];
    sets.Read("music", musicData);
    sets.Read("effects", EffectSoundData);
}

void SoundController::SetSoundOn(bool isOn)
{
    Saved::SetFlag(SOUND, isOn);
    soundSource.SetEnabled(isOn);
}

void SoundController::SetMusicOn(bool isOn)
{
    Saved::SetFlag(MUSIC, isOn);
    musicSource.SetEnabled(isOn);
}

void SoundController::SetVibrationOn(bool isOn)
{
    Saved::SetFlag(VIBRATION, isOn);
    isVibrationOn = isOn;
}

void SoundController::PlayOneShot(SoundType soundType, float volumeScale)
{
    PlayAtVolume(soundType, volumeScale);
}

void SoundController::PlayOneShotEffect(SoundType soundType, float volumeScale)
{
    if (PlayAtVolume(soundType, volumeScale))
        StartRoutine(CoFadeEffects());
}

void SoundController::PlayOneShot(std::span<const SoundType> soundTypes, float volumeScale)
{
    // Not from the generator of the rules: the sound switch must not change the game.
    if (IsSoundOn() && !soundTypes.empty())
        PlayOneShot(EffectSoundData.GetSound(Random::Effects().Pick(soundTypes)), volumeScale);
}

void SoundController::PlayOneShot(const AudioClip* sound, float volumeScale)
{
    if (IsSoundOn() && sound)
        soundSource.PlayOneShot(*sound, volumeScale);
}

bool SoundController::PlayAtVolume(SoundType soundType, float volumeScale)
{
    const AudioClip* const clip = IsSoundOn() ? EffectSoundData.GetSound(soundType) : nullptr;
    if (!clip)
        return false;
    soundSource.SetVolume(volumeScale);
    soundSource.PlayOneShot(*clip, volumeScale);
    return true;
}

Routine SoundController::CoFadeEffects()
{
    co_await Seconds(EffectFadeDelay);
    while (soundSource.Volume() > 0) {
        co_await EndOfFrame{};
        soundSource.SetVolume(soundSource.Volume() - EffectFadePerSecond * World::Time().delta);
    }
}

void SoundController::ChangeBackgroundMusic(SoundType soundType, float volume)
{
    if (IsMusicOn())
        ChangeBackgroundMusic(musicData.GetSound(soundType), volume);
}

void SoundController::ChangeBackgroundMusic(const AudioClip* clip, float volume)
{
    if (!IsMusicOn() || !clip)
        return;
    musicSource.loop = true;
    FadeMusicTo(VolumeAtChange);
    musicFade.OnComplete({this, [this, clip, volume] {
                              musicSource.clip = clip;
                              musicSource.Play();
                              FadeMusicTo(volume);
                          }});
}

void SoundController::FadeMusicTo(float volume)
{
    musicFade.Kill();
    musicFade = Tweens::Value(musicSource, musicSource.Volume(), volume, MusicFadeSeconds,
                              [this](float value) { musicSource.SetVolume(value); });
}

void SoundController::PlayMusic(SoundType soundType, Callback<> finishedAction)
{
    if (IsMusicOn())
        PlayMusic(musicData.GetSound(soundType), std::move(finishedAction));
}

void SoundController::PlayMusic(const AudioClip* clip, Callback<> finishedAction)
{
    if (!IsMusicOn() || !clip)
        return;
    const AudioClip* const previous = std::exchange(musicSource.clip, clip);
    musicSource.loop = false;
    musicSource.Play();
    if (!finishedAction)
        finishedAction = {this, [this, previous] { ChangeBackgroundMusic(previous, VolumeOnReturn); }};
    StartRoutine(CoAwaitEndOfMusic(std::move(finishedAction)));
}

Routine SoundController::CoAwaitEndOfMusic(Callback<> continuation)
{
    while (musicSource.IsPlaying())
        co_await NextFrame{};
    continuation();
}

void SoundController::StopSound()
{
    if (IsSoundOn())
        soundSource.Stop();
}

void SoundController::StopMusic()
{
    if (IsMusicOn())
        musicSource.Stop();
}

} // namespace Pellmark
