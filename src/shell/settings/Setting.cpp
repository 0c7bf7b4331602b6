/*
 * Runs the settings button and the bar that slides out of it. A tap either opens the pop-up or
 * flips the bar, whose width is tweened between zero and the width of its buttons. The daily dot
 * and the sound slash are hidden while the bar moves and return once it is fully open. Sound
 * changes go through SettingActions, after which the slash is set from the sound controller's
 * state.
 */
#include "shell/settings/Setting.h"

#include "engine/core/Log.h"
#include "platform/Device.h"
#include "services/rate/RatePanel.h"
#include "shell/audio/SoundController.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/profile/Saved.h"
#include "shell/settings/SettingActions.h"
#include "shell/settings/SettingUIPanel.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

using PlayerPrefParameter::IS_ON_SOUND;

namespace {

constexpr float SmallSize = 0;
constexpr float SlideSeconds = 0.3f;

} // namespace

Setting::Setting(Entity& entity) : View(entity)
{
    OnClick("SettingClick", this, &Setting::SettingClick);
    OnClick("VolumeClick", this, &Setting::VolumeClick);
    OnClick("RateClick", this, &Setting::RateClick);
    OnClick("DailyClick", this, &Setting::DailyClick);
}

void Setting::GetRemoteConfig()
{
    ApplySoundState(SettingActions::DecideSoundState());
    // Follows ApplySoundState(), which may show the slash. Sliding in hides it again along with
    // the bar.
    DoIn();
    Log::Info("IsShow = {0}", IsOnSound ? "True" : "False");
    // Stored for RestoreSoundState(), which applies this result without deciding anew.
    Saved::SetFlag(IS_ON_SOUND, IsOnSound);
}

void Setting::RestoreSoundState()
{
    ApplySoundState(Saved::Flag(IS_ON_SOUND));
}

void Setting::ApplySoundState(bool isOn)
{
    IsOnSound = isOn;
    SettingActions::ApplySoundState(isOn);
    SetSoundOnOff();
}

void Setting::SetSoundOnOff()
{
    gachCheo.SetActive(!Sound().IsSoundOn());
}

void Setting::SetActiveNoti(bool isActive)
{
    notiSetting.SetActive(isActive);
    // Only hides the bar's own dot. Showing it is left to OnBarExpanded(), so it can't appear on a
    // closed bar.
    if (isActive)
        notiDaily.SetActive(false);
}

void Setting::SettingClick()
{
    PlayClick();
    // The click is heard, but neither the bar nor the pop-up opens while WaveCount is 0 or 1.
    if (Profile().WaveCount <= 1)
        return;
    if (Platform::Device().Kind() != Platform::PlatformKind::Android || PlayerProfile::IsInEEARegion()) {
        // The dot on the button tells the pop-up whether to show its own.
        Ui().SettingUiPanel->SetInfo(notiSetting.IsActive());
        return;
    }
    IsOpen = !IsOpen;
    if (IsOpen)
        DoOut();
    else
        DoIn();
}

void Setting::DoOut()
{
    SlideBarTo(largSize).OnComplete({this, &Setting::OnBarExpanded});
}

void Setting::DoIn()
{
    SlideBarTo(SmallSize);
}

Tween Setting::SlideBarTo(float width)
{
    notiDaily.SetActive(false);
    gachCheo.SetActive(false);
    // A tap during a slide starts another one. Ending the old tween first keeps two from driving
    // the width at once.
    settingBarRect.KillTweens();
    return settingBarRect.ResizeTo({width, settingBarRect.Size().y}, SlideSeconds);
}

void Setting::OnBarExpanded()
{
    SetSoundOnOff();
    notiDaily.SetActive(notiSetting.IsActive());
}

void Setting::VolumeClick()
{
    // Plays the click itself, so none is played here.
    SettingActions::ToggleSound();
    SetSoundOnOff();
}

void Setting::RateClick()
{
    PlayClick();
    Ui().ratePanel->Show();
    DoIn();
}

void Setting::DailyClick()
{
    PlayClick();
    // The bar stays out when there is no daily reward to open.
    if (SettingActions::OpenDailyReward())
        DoIn();
}

} // namespace Pellmark
