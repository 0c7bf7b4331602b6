/*
 * Fills the settings pop-up and handles its buttons. Opening it sets the daily dot first, and the
 * start of the opening animation then refreshes whatever may have changed since it was last shown.
 * The sound and daily buttons use the same SettingActions as the settings bar.
 */
#include "shell/settings/SettingUIPanel.h"

#include "platform/Device.h"
#include "services/consent/ConsentUIPanel.h"
#include "services/rate/RatePanel.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameManager.h"
#include "shell/data/SpriteCollection.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/settings/SettingActions.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

SettingUIPanel::SettingUIPanel(Entity& entity) : BaseUI(entity)
{
    OnClick("OnSoundClick", this, &SettingUIPanel::OnSoundClick);
    OnClick("OnRateClick", this, &SettingUIPanel::OnRateClick);
    OnClick("OnDailyClick", this, &SettingUIPanel::OnDailyClick);
    OnClick("OnPolicyClicked", this, &SettingUIPanel::OnPolicyClicked);
    OnClick("CloseUIElement", this, &SettingUIPanel::CloseUIElement);
}

void SettingUIPanel::SetInfo(bool isDailyNoti)
{
    SetActiveNoti(isDailyNoti);
    Show();
}

void SettingUIPanel::OnInAnimationStart()
{
    // The sound can also be switched from the bar, so the button is brought up to date at each
    // opening.
    SetSoundOnOff();
    policyButGo.SetActive(PlayerProfile::IsInEEARegion());
    // Read after the policy button has been shown or hidden, so the body can fit the buttons in
    // use.
    body.SetHeight(buttonLayout.Size().y);
}

void SettingUIPanel::OnOutAnimationStart()
{
    PlayClick();
}

void SettingUIPanel::SetSoundOnOff()
{
    const bool isOn = Sound().IsSoundOn();
    const SpriteCollection& art = *Manager().spriteCollection;
    soundCrossImg.SetActive(!isOn);
    soundTxt.SetKey(isOn ? "T_SoundOn" : "T_SoundOff");
    soundBg.SetSprite(isOn ? art.blueVideoButton : art.greyVideoButton);
}

void SettingUIPanel::OnSoundClick()
{
    // ToggleSound() plays the click, after switching.
    SettingActions::ToggleSound();
    SetSoundOnOff();
}

void SettingUIPanel::OnRateClick()
{
    PlayClick();
    Hide();
    // An iPhone is asked for the system's own review prompt, while other devices get the game's
    // rating panel.
    if (Platform::Device().Kind() == Platform::PlatformKind::IPhone)
        Platform::Device().RequestReview();
    else
        Ui().ratePanel->Show();
}

void SettingUIPanel::OnDailyClick()
{
    PlayClick();
    // The pop-up stays open when there is no daily reward to show.
    if (SettingActions::OpenDailyReward())
        Hide();
}

void SettingUIPanel::OnPolicyClicked()
{
    PlayClick();
    Ui().ConsentPanel->Show();
    Hide();
}

} // namespace Pellmark
