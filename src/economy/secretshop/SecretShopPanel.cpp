/*
 * Runs secret shop 1 as two alternating phases, a standing offer and a wait for the next, both
 * timed by the same countdown process. The lasting state is in SecretShopProfile, and the panel
 * writes the remaining seconds back to it on every tick. When the countdown terminates,
 * OnPhaseEnded flips the phase, has the profile draw an offer and starts the countdown again. A
 * rewarded video takes the same path by terminating the countdown early.
 */
#include "economy/secretshop/SecretShopPanel.h"

#include "economy/secretshop/SecretShopEvents.h"
#include "economy/secretshop/SecretShopProfiles.h"
#include "economy/secretshop/SecretShopUIPanel.h"
#include "engine/core/Log.h"
#include "services/ads/RewardedVideo.h"
#include "services/tracking/TrackingManager.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameManager.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

SecretShopProfile& Shop()
{
    return *Profile().secretShopProfile;
}

} // namespace

SecretShopPanel::SecretShopPanel(Entity& entity) : SecretShopButton(entity, "countDownTxt1")
{
    OnClick("Click", this, &SecretShopPanel::Click);
    secretShopCountDownProgress.TimeUpdateCallback.Add(this, &SecretShopPanel::OnTick);
    // OnPhaseEnded launches this same process again, so it is handed to After instead of being
    // called from within the process's own callback.
    secretShopCountDownProgress.TerminateCallback.Add(this, [this] {
        Manager().After(0, {this, &SecretShopPanel::OnPhaseEnded});
    });
    EventManager::Instance().AddListener<UpgradeArmyStartEvent>(this, &SecretShopPanel::OnUpgradeArmyStart);
    EventManager::Instance().AddListener<UpgradeArmyEndEvent>(this, &SecretShopPanel::OnUpgradeArmyEnd);
}

BaseSecretShopProfile& SecretShopPanel::ShopProfile() const
{
    return Shop();
}

void SecretShopPanel::CheckTimeSecretShop()
{
    SecretShopProfile& shop = Shop();
    // The time left and the running flag are separate: no time with the flag set means that the
    // countdown ran out while the player was away, which is handled below.
    if (!shop.IsRunning() && !shop.SecretShopRunning) {
        Log::Info("<color=gray>->Not event is running</color>");
        SetActiveBar(false);
        return;
    }
    if (!shop.IsRunning()) {
        Log::Info("<color=gray>->Finish time event</color>");
        // The phase is flipped first because SetTimeDuration picks the length by phase. However
        // long the absence, the shop moves on by one phase only.
        SwitchPhase();
        shop.SetTimeDuration();
    }
    // Keeps the saved kind but takes the number of troops from the current table, so a changed
    // table also reaches an offer drawn earlier.
    shop.soliderSecretShop = Manager().secretShopData->OfferOf(shop.soliderSecretShop.soldierType);
    Ui().secretShopUIPanel->SetInfoSecretShop1();
    StartCountDown();
    SetActiveBar(true);
}

void SecretShopPanel::StartCountDown()
{
    if (!Shop().IsOffering())
        EndFirstFx();
    secretShopCountDownProgress.SetInfo(Shop().RemainTimeInSecs, 0);
    Manager().processManager.LaunchProcess(secretShopCountDownProgress);
}

void SecretShopPanel::OnTick(int secondsLeft)
{
    Shop().RemainTimeInSecs = secondsLeft;
    offerView.Refresh();
    ShowCountDown(secondsLeft);
}

void SecretShopPanel::SwitchPhase()
{
    Shop().secretShopType = Shop().IsOffering() ? SecretShopType::CountDown : SecretShopType::CountDownVideo;
    // IsOffering reads the new phase here, so the event is tracked on entering an offer and not on
    // entering the wait.
    if (Shop().IsOffering())
        TrackingManager::TrackEvent(TrackingEvent::SECRET_SHOP, {{TrackingParameter::Avaiable, "avaiable"}});
}

void SecretShopPanel::OnPhaseEnded()
{
    // StartSecretShop refuses a shop that is still marked as running, so the flag is cleared
    // first. The phase must also change before it, as the new countdown's length depends on it.
    Shop().SecretShopRunning = false;
    SwitchPhase();
    if (Shop().StartSecretShop())
        StartCountDown();
}

void SecretShopPanel::Click()
{
    PlayClick();
    // Until IsOpenFirst is set, a tap opens the pop-up; after that it asks for the video directly.
    if (!Shop().IsOpenFirst) {
        EndFirstFx();
        Ui().secretShopUIPanel->Show();
        return;
    }
    WatchVideo();
    TrackingManager::TrackEvent(TrackingEvent::SECRET_SHOP, {{TrackingParameter::Click, "click"}});
}

void SecretShopPanel::WatchVideo()
{
    if (!Shop().IsOffering() || !secretShopCountDownProgress.IsRunning())
        return;
    // The kind is copied now, so the reward is the one on offer when the video was asked for. The
    // countdown is paused once the video starts, and both the reward and the skip callback resume
    // it.
    const SoldierType type = Shop().soliderSecretShop.soldierType;
    PlayRewardedVideo({.place = RewardAdsPlace::SecretShop,
                       .onReward = {this, [this, type] { OnRewardComplete(type); }},
                       .onSkip = {this, [this] { secretShopCountDownProgress.Pause(false); }},
                       .shownEvent = TrackedEvent(TrackingEvent::REWARD_SHOW_SECRET_SHOP, {{"value", 1}}),
                       .onStarted = {this, [this] { secretShopCountDownProgress.Pause(true); }},
                       .inEditor = InEditor::RewardOnly});
}

void SecretShopPanel::OnRewardComplete(SoldierType type)
{
    Log::Info("<color=cyan>=>{}</color>", NameOf(type));
    Profile().GrantSoldier(type, 1);
    secretShopCountDownProgress.Pause(false);
    // The offer has been used up, so its phase ends now through the terminate callback, whatever
    // time was left.
    if (Shop().IsOffering())
        secretShopCountDownProgress.Terminate();
    Ui().GetQueue();
}

void SecretShopPanel::OnUpgradeArmyStart()
{
    AddTroops(ArmyUpgradeBonus());
}

void SecretShopPanel::OnUpgradeArmyEnd()
{
    AddTroops(-ArmyUpgradeBonus());
}

void SecretShopPanel::AddTroops(int count)
{
    // During the wait there is no offer to change.
    if (!Shop().IsOffering())
        return;
    Shop().soliderSecretShop.AddTroops(count);
    Log::Info("<color=cyan>soliderLevel=>{}</color>", Shop().soliderSecretShop.SoliderLevel);
    offerView.Refresh();
}

} // namespace Pellmark
