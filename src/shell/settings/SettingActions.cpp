#include "shell/settings/SettingActions.h"

#include "shell/audio/SoundController.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/Saved.h"

namespace Pellmark::SettingActions {

using namespace PlayerPrefParameter;

namespace {

constexpr int LastWaveWithoutDailyReward = 3;

} // namespace

bool DecideSoundState()
{
    return Saved::Flag(IS_SOUND_CHOSEN) ? Saved::Flag(SOUND, true) : Remote().isSoundOn;
}

void ApplySoundState(bool isOn)
{
    Sound().SetMusicOn(isOn);
    Sound().SetSoundOn(isOn);
}

void ToggleSound()
{
    SoundController& sound = Sound();
    sound.SetMusicOn(!sound.IsMusicOn());
    sound.SetSoundOn(!sound.IsSoundOn());
    Saved::SetFlag(IS_SOUND_CHOSEN, true);
    if (sound.IsSoundOn())
        sound.ChangeBackgroundMusic(SoundType::Home, 0.3f);
    PlayClick();
}

bool OpenDailyReward()
{
    if (Profile().WaveCount <= LastWaveWithoutDailyReward)
        return false;
    return true;
}

} // namespace Pellmark::SettingActions
