/*
 * Handles the visibility, countdown text, first-time effect and pop-up opening that secret shop
 * buttons share. Derived classes supply the profile, whose IsOpenFirst keeps the effect off once
 * the shop has been opened.
 */
#include "economy/secretshop/SecretShopButton.h"

#include "economy/secretshop/SecretShopEvents.h"
#include "economy/secretshop/SecretShopProfiles.h"
#include "economy/secretshop/SecretShopUIPanel.h"
#include "framework/utils/TimeUtils.h"
#include "services/tracking/TrackingManager.h"
#include "shell/audio/SoundController.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

SecretShopButton::SecretShopButton(Entity& entity, std::string_view countDownName)
    : View(entity), countDownTxt(Find<Text>(countDownName))
{
}

void SecretShopButton::SetActiveBar(bool isActive)
{
    SetActive(isActive);
    showSecretShopFirstFx.SetActive(!ShopProfile().IsOpenFirst);
    EventManager::Instance().Raise(SecretShopButtonChangedEvent{});
}

void SecretShopButton::ShowCountDown(int seconds)
{
    // Seconds may be -1 when a cycle was ended early, and the label then shows zero.
    countDownTxt.SetText(TimeUtils::FormatTime(std::max(0, seconds)));
    EventManager::Instance().Raise(SecretShopButtonChangedEvent{});
}

void SecretShopButton::EndFirstFx()
{
    // Stored in the profile, so later calls of SetActiveBar leave the effect off too.
    ShopProfile().IsOpenFirst = true;
    showSecretShopFirstFx.SetActive(false);
}

void SecretShopButton::OpenPopup(std::string_view trackedEvent)
{
    EndFirstFx();
    TrackingManager::TrackEvent(trackedEvent, {{TrackingParameter::Click, "click"}});
    Ui().secretShopUIPanel->Show();
    PlayClick();
}

} // namespace Pellmark
