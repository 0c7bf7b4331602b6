/*
 * Links secret shop 2's button to its controller and to the shop's pop-up. A saved shop is taken
 * up a frame after the check, and time events then update the button and pass its text on to the
 * pop-up.
 */
#include "economy/secretshop/SecretShop2.h"

#include "economy/secretshop/SecretShop2Controller.h"
#include "economy/secretshop/SecretShopEvents.h"
#include "economy/secretshop/SecretShopUIPanel.h"
#include "services/tracking/Vocabulary.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

SecretShop2::SecretShop2(Entity& entity) : SecretShopButton(entity, "countDownTxt")
{
    OnClick("ShowSecretBar", [this] { OpenPopup(TrackingEvent::SECRET_SHOP2); });
    EventManager::Instance().AddListener(this, &SecretShop2::OnTimeUpdated);
}

BaseSecretShopProfile& SecretShop2::ShopProfile() const
{
    return *Profile().sercretShop2Profile;
}

void SecretShop2::SetInfo()
{
    SetActiveBar(true);
    Ui().secretShopUIPanel->SetInfoSecretShop2();
}

void SecretShop2::CheckTimeSecretShop()
{
    // The wave limit is inclusive: with activeSecretShopWave at 10, wave 9 schedules nothing and
    // wave 10 does.
    if (Remote().SecretType == SecretShop2Controller::Variant && Profile().WaveCount >= Config().activeSecretShopWave)
        Manager().After(0, {this, &SecretShop2::OpenSavedShop});
}

void SecretShop2::OpenSavedShop()
{
    if (Controller().secretShop2Controller->CheckSecretShopOpenApp())
        SetInfo();
}

void SecretShop2::OnTimeUpdated(const SecretShop2UpdateTimeEvent& tick)
{
    ShowCountDown(tick.TimeDuration);
    // Has to follow ShowCountDown, because it copies the text just written there. A tick of -1
    // thus reads as zero in both places.
    Ui().secretShopUIPanel->SetCountdown2Txt(CountDownText());
}

} // namespace Pellmark
