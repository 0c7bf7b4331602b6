/*
 * Takes a spin from tap to prize. The profile picks the slot first, StartSpin owes that slot's
 * prize to comingPrize, and then the disc turns, so the animation shows a result that is already
 * settled. When it stops, gold is collected at once, while troops move to wonTroops and are
 * granted after the closing animation. The opening animation subscribes to the profile's signals
 * and the closing one unsubscribes.
 */
#include "economy/luckyspin/LuckySpinUIPanel.h"

#include "economy/luckyspin/LuckySpinProfile.h"
#include "economy/luckyspin/LuckySpinWheel.h"
#include "framework/utils/TimeUtils.h"
#include "progression/recruit/CardUIItem.h"
#include "services/ads/RewardedVideo.h"
#include "services/tracking/TrackingManager.h"
#include "shell/audio/SoundController.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/CollectGold.h"
#include "shell/ui/ConfettiBurst.h"

namespace Pellmark {

namespace {

constexpr float PrizeCardScale = 1.4f;

LuckySpinProfile& Spins()
{
    return *Profile().luckySpinProfile;
}

} // namespace

LuckySpinUIPanel::LuckySpinUIPanel(Entity& entity)
    : BaseUI(entity), luckyWheel(Mount<LuckySpinWheel>("luckyWheel")), cardItem(Mount<CardUIItem>("cardItem")),
      confetti(Mount<ConfettiBurst>("confetti"))
{
    OnClick("OnSpinClick", this, &LuckySpinUIPanel::OnSpinClick);
    OnClick("CloseRewardPanel", this, &LuckySpinUIPanel::CloseRewardPanel);
    OnClick("CloseUIElement", this, &LuckySpinUIPanel::CloseUIElement);
    // The handler ignores the slot it is given, because the prize already waits in comingPrize.
    luckyWheel.disc.finished.Add(this, &LuckySpinUIPanel::OnWheelStopped);
}

void LuckySpinUIPanel::OnSpinClick()
{
    // Turns both buttons off before the video or the wheel starts, so a second tap can't ask for
    // another spin.
    SetBusy(true);
    if (Spins().SpinState == LuckySpinState::VideoSpin) {
        PlayRewardedVideo({.place = RewardAdsPlace::LuckySpin,
                           .onReward = {this, &LuckySpinUIPanel::OnRewardCompleted},
                           .onSkip = {this, &LuckySpinUIPanel::OnRewardSkiped},
                           .overlay = WaitingOverlay::None,
                           .shownEvent = TrackedEvent(TrackingEvent::REWARD_LUCKY_SPIN)});
    } else {
        StartSpin(false);
    }
    PlayClick();
}

void LuckySpinUIPanel::OnRewardCompleted()
{
    // Passes true instead of reading SpinState again, since the cooldown may have ended during the
    // video and changed it.
    StartSpin(true);
}

void LuckySpinUIPanel::OnRewardSkiped()
{
    SetBusy(false);
}

void LuckySpinUIPanel::StartSpin(bool isVideoSpin)
{
    // Needs an open spin: Spin returns -1 without one, and at() below would then throw. SetBusy
    // keeps the button off during the cooldown.
    const int result = isVideoSpin ? Spins().SpinForVideo() : Spins().Spin();
    comingPrize.Owe(Spins().ItemInfoList.at(static_cast<std::size_t>(result)).ToReward());
    luckyWheel.disc.Spin(result);
    TrackingManager::TrackEvent(
        TrackingEvent::LUCKY_SPIN_CLICK,
        {{TrackingParameter::SPIN_TYPE, isVideoSpin ? TrackingValue::VIDEO : TrackingValue::FREE},
         {TrackingParameter::Result, std::to_string(result)}});
}

void LuckySpinUIPanel::OnWheelStopped(int /*slot*/)
{
    SetBusy(false);
    ShowState();
    if (comingPrize.Owed().troops.empty())
        CollectGold(comingPrize, centerRect);
    else
        ClaimTroops(comingPrize.Owed().troops.front());
}

void LuckySpinUIPanel::ClaimTroops(Troops troops)
{
    Spins().StoreRewardSoldier(troops.type, troops.count);
    // Adds to the troops won earlier, so two troop prizes in one visit are both granted on
    // closing. The parameter is a copy, so it stays usable after comingPrize is settled.
    Reward all = wonTroops.Owed();
    all.troops.push_back(troops);
    comingPrize.Settle();
    wonTroops.Owe(std::move(all));

    cardItem.SetInfo(troops.type, troops.count, PrizeCardScale, false);
    cardItem.OpenCard();
    rewardPanel.Show();
    confetti.Play();
}

void LuckySpinUIPanel::CloseRewardPanel()
{
    // Only hides the card; the troops stay owed until the whole pop-up has closed.
    rewardPanel.Hide();
}

void LuckySpinUIPanel::TestSpin()
{
    SetBusy(true);
    luckyWheel.disc.Spin(Random::Rules().Range(0, luckyWheel.disc.SlotCount()));
}

void LuckySpinUIPanel::CancelCoolDown()
{
    Spins().NextSpinCountDown.Terminate();
}

void LuckySpinUIPanel::SetBusy(bool isNowBusy)
{
    isBusy = isNowBusy;
    backBut.SetInteractable(!isBusy);
    spinBut.SetInteractable(!isBusy && Spins().SpinState != LuckySpinState::CoolDown);
}

void LuckySpinUIPanel::ShowState()
{
    const LuckySpinState state = Spins().SpinState;
    // Passes the flag back unchanged to check the spin button against the new state. A cooldown
    // that ends while the wheel turns therefore doesn't enable it early.
    SetBusy(isBusy);
    // VideoSpin shows the countdown with the video label, CoolDown the countdown with the free
    // label, and FreeSpin the free label alone.
    coolDownGo.SetActive(state != LuckySpinState::FreeSpin);
    freeTxt.SetActive(state != LuckySpinState::VideoSpin);
    videoTxt.SetActive(state == LuckySpinState::VideoSpin);
}

void LuckySpinUIPanel::ShowCountDown(int seconds)
{
    nextFreeCountDownTxt.SetText(TimeUtils::FormatTime(seconds));
}

void LuckySpinUIPanel::OnInAnimationStart()
{
    LuckySpinProfile& spins = Spins();
    // Has to come before the wheel is filled. StartSpin indexes the same list, so slot 2 on the
    // disc and entry 2 are the same prize.
    spins.GetItemInfos();
    spins.NextSpinCountDown.TimeUpdateCallback.Add(this, &LuckySpinUIPanel::ShowCountDown);
    spins.CooldownFinishedCallback.Add(this, &LuckySpinUIPanel::ShowState);
    luckyWheel.SetInfo(spins.ItemInfoList);
    ShowCountDown(spins.SecondsToFreeSpin());
    ShowState();

    glowTrans.SetScale(1);
    // Both tweens loop until OnOutAnimationFinish kills them, so scale and rotation are reset
    // before they start again.
    glowTrans.ScaleTo(1.1f, 2).SetLoops(Forever, LoopType::Yoyo);
    lightTrans.SetRotation(0);
    lightTrans.RotateTo(360, 25).SetEase(Ease::Linear).SetLoops(Forever);
}

void LuckySpinUIPanel::OnOutAnimationStart()
{
    PlayClick();
    Spins().NextSpinCountDown.TimeUpdateCallback.Remove(this);
    Spins().CooldownFinishedCallback.Remove(this);
}

void LuckySpinUIPanel::OnOutAnimationFinish()
{
    wonTroops.Grant();
    cardItem.ResetSoliderInfo();
    glowTrans.KillTweens();
    lightTrans.KillTweens();
}

} // namespace Pellmark
