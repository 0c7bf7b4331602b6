/*
 * Runs the PvP panel with three opponents: it shows their rows and the player's, keeps the
 * countdown text and the buttons up to date, and renews the opponents. Events refresh parts of it,
 * and OnInAnimationStart refreshes the whole. A renewal starts in ResetCountDown, goes through the
 * controller's ResetClick either at once or after a rewarded video, and ends in CoShowRenewal,
 * which redraws the rows and buttons.
 */
#include "battle/pvp/PvpUIPanel.h"

#include "battle/pvp/PlayerItemInfo.h"
#include "battle/pvp/PvpController.h"
#include "battle/pvp/PvpEvents.h"
#include "battle/pvp/PvpProfile.h"
#include "framework/utils/TimeUtils.h"
#include "services/tracking/TrackingManager.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameController.h"

namespace Pellmark {

namespace {

PvpController& Pvp()
{
    return *Controller().PvpTotalController;
}

} // namespace

std::string FreeResetText(int seconds)
{
    return Localize("T_Pvp_FreeResetIn", TimeUtils::FormatTime(std::max(0, seconds)));
}

PvpUIPanel::PvpUIPanel(Entity& entity)
    : BaseUI(entity), userInfo(Mount<PlayerItemInfo>("userInfo", PlayerType::User)),
      PlayerItemInfos{&Mount<PlayerItemInfo>("strongerInfo", PlayerType::Stronger),
                      &Mount<PlayerItemInfo>("equalInfo", PlayerType::Equal),
                      &Mount<PlayerItemInfo>("weakerInfo", PlayerType::Weaker)}
{
    OnClick("ResetCountDown", this, &PvpUIPanel::ResetCountDown);
    OnClick("OnClose", this, &PvpUIPanel::OnClose);
}

void PvpUIPanel::OnStart()
{
    EventManager& events = EventManager::Instance();
    events.AddListener<WinAllPlayerPvpEvent>(this, &PvpUIPanel::SetInfo);
    // No event type is named here because it follows from ShowCountDown's parameter; the other
    // handlers take none.
    events.AddListener(this, &PvpUIPanel::ShowCountDown);
    events.AddListener<PvpCountDownResetPlayerCompleteEvent>(this, &PvpUIPanel::SetButtonState);
    events.AddListener<PvpVideoButStateEvent>(this, &PvpUIPanel::SetButtonState);
    events.AddListener<UserChangePowerEvent>(this, &PvpUIPanel::SetUserInfo);
    SetInfo();
}

void PvpUIPanel::OnInAnimationStart()
{
    SetInfo();
    // Clears a choice left from an earlier opening.
    Pvp().playerType = PlayerType::None;
    Effect.SetActive(false);
    // Filled from the profile, so that the text is right before the next second of the countdown
    // is reported.
    countdownTxt.SetText(FreeResetText(Pvp().pvpProfile.nextFreeResetCountDown));
    SetButtonState();
}

void PvpUIPanel::SetInfo()
{
    for (PlayerItemInfo* row : PlayerItemInfos)
        row->SetInfo();
    userInfo.SetInfo();
}

void PvpUIPanel::SetUserInfo()
{
    userInfo.SetInfo();
}

void PvpUIPanel::SetButtonState()
{
    const bool isFree = Pvp().pvpProfile.pvpState == PvpState::FreeReset;
    FreeResetBar.SetActive(isFree);
    VideoBar.SetActive(!isFree);
    countDownBar.SetActive(!isFree);
}

void PvpUIPanel::ShowCountDown(const PvpResetCountDownEvent& countDown)
{
    countdownTxt.SetText(FreeResetText(countDown.Duration));
}

void PvpUIPanel::ResetCountDown()
{
    PlayClick();
    const PvpProfile& profile = Pvp().pvpProfile;
    // PvpProfile::Init can bring the countdown to 0 without changing pvpState, so both are tested.
    // VideoReset with 0 seconds left renews without a video.
    if (profile.pvpState == PvpState::FreeReset || profile.nextFreeResetCountDown <= 0) {
        Pvp().ResetClick();
        StartRoutine(CoShowRenewal());
        return;
    }
    PlayRewardedVideo({.place = RewardAdsPlace::PVPPanel,
                       .onReward = {this, &PvpUIPanel::OnRewardComplete},
                       .onSkip = {this, &PvpUIPanel::OnRewardSkip},
                       .shownEvent = TrackedEvent(TrackingEvent::REWARD_SHOW_RESET_PVP_PLAYER, {{"value", 1}})});
}

void PvpUIPanel::OnRewardComplete()
{
    Pvp().ResetClick();
    StartRoutine(CoShowRenewal());
}

Routine PvpUIPanel::CoShowRenewal()
{
    Effect.SetActive(true);
    // ResetClick has already run, but the rows are redrawn after this wait, while the effect is
    // showing. The whole takes one second, 0.2 and then 0.8.
    co_await Seconds(0.2f);
    SetInfo();
    SetButtonState();
    co_await Seconds(0.8f);
    Effect.SetActive(false);
}

void PvpUIPanel::OnClose()
{
    PlayClick();
    Hide();
}

} // namespace Pellmark
