/*
 * Runs secret shop 3 from its button, which holds the cycle itself. OnCreate builds the cycle and
 * connects its signals, a saved shop is taken up a frame after the check, and ticks then write the
 * time to the button and the pop-up.
 */
#include "economy/secretshop/SecretShop3.h"

#include "economy/secretshop/SecretShopEvents.h"
#include "economy/secretshop/SecretShopUIPanel.h"
#include "engine/core/Log.h"
#include "services/tracking/TrackingManager.h"
#include "shell/core/GameManager.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

SecretShop3::SecretShop3(Entity& entity) : SecretShopButton(entity, "countDownTxt")
{
    OnClick("ShowSecretBar", [this] { OpenPopup(TrackingEvent::SECRET_SHOP3); });
    EventManager::Instance().AddListener<UpgradeArmyStartEvent>(this, &SecretShop3::OnUpgradeArmyStart);
    EventManager::Instance().AddListener<UpgradeArmyEndEvent>(this, &SecretShop3::OnUpgradeArmyEnd);
}

void SecretShop3::OnCreate()
{
    // ShopProfile and OpenSavedShop dereference this optional, so neither may be called before
    // OnCreate has run.
    cycle.emplace(*Profile().secretShop3Profile, Variant);
    cycle->ticked.Add(this, &SecretShop3::OnTick);
    cycle->renewed.Add(this, &SecretShop3::FillPopup);
}

BaseSecretShopProfile& SecretShop3::ShopProfile() const
{
    return cycle->profile;
}

void SecretShop3::CheckTimeSecretShop()
{
    Manager().After(0, {this, &SecretShop3::OpenSavedShop});
}

void SecretShop3::OpenSavedShop()
{
    if (!ShopProfile().SecretShopRunning) {
        Log::Info("<color=cyan>=>Not secret shop3 event!</color>");
        return;
    }
    if (cycle->Resume())
        TrackingManager::TrackEvent(TrackingEvent::SECRET_SHOP3, {{TrackingParameter::Avaiable, "avaiable"}});
    // Must come after Resume, which may have drawn new offers. Resume doesn't raise the renewed
    // signal, so the pop-up has to be filled here.
    FillPopup();
    SetActiveBar(true);
}

void SecretShop3::FillPopup()
{
    Ui().secretShopUIPanel->SetInfoSecretShop3(*cycle);
}

void SecretShop3::OnTick(int secondsLeft)
{
    ShowCountDown(secondsLeft);
    Ui().secretShopUIPanel->SetCountdown2Txt(CountDownText());
}

void SecretShop3::AddTroops(int count)
{
    // With a bonus of 5, the start of an upgrade adds 5 to each item and its end adds -5, which
    // restores the counts as long as the bonus is the same both times.
    for (SecretShop3Item& item : Profile().secretShop3Profile->soliderList)
        item.AddTroops(count);
}

} // namespace Pellmark
