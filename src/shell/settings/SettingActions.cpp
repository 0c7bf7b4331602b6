/*
 * Holds the sound and daily reward steps that the bar and the pop-up share, so both behave alike.
 * The first toggle marks the sound as chosen, and from then on the remote value no longer decides
 * it.
 */
#include "shell/settings/SettingActions.h"

#include "economy/daily/DailyRewardController.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameController.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/Saved.h"

namespace Pellmark::SettingActions {

using namespace PlayerPrefParameter;

bool DecideSoundState()
{
    // SOUND counts only once a choice is marked, and reads as on if nothing is stored.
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
    // Comes after the switch, so the click is played under the new setting.
    PlayClick();
}

bool OpenDailyReward()
{
    return Controller().dailyRewardController->OpenOnRequest();
}

} // namespace Pellmark::SettingActions
