/*
 * Runs the duel panel: it shows the user against one opponent, starts the fight, renews the
 * opponent and hands out the gift. The state lives in the controller's PvP profile; the panel
 * rereads it when it opens and when events report a change. A fight leaves through
 * PvpFightBattleEvent, which PvpController turns into a battle. A renewal goes through ResetClick,
 * which works with a short delay, so the panel refreshes itself later in CoShowRenewal.
 */
#include "battle/pvp/Pvp2Panel.h"

#include "battle/controller/BattleController.h"
#include "battle/pvp/PlayerItemInfo.h"
#include "battle/pvp/PvpController.h"
#include "battle/pvp/PvpData.h"
#include "battle/pvp/PvpEvents.h"
#include "battle/pvp/PvpProfile.h"
#include "battle/pvp/PvpUIPanel.h"
#include "engine/core/Log.h"
#include "progression/reveal/RewardSoliderPanel.h"
#include "services/tracking/TrackingManager.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameController.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

// Compared with the slider's value instead of testing for exactly 1. With five wins needed, four
// give 0.8 and five give 1, so the threshold lies clearly between them.
constexpr float GiftReady = 0.98f;
/// The bar never looks quite empty.
constexpr float EmptyProgress = 0.05f;
constexpr float PulseScale = 1.2f;
constexpr float PulseSeconds = 0.3f;
/// The gift waits in shadow until it can be opened.
constexpr Color ClosedGiftTint = Color::Rgb(0x8A8FA6);

PvpController& Pvp()
{
    return *Controller().PvpTotalController;
}

} // namespace

// The opponent's row is mounted with PlayerType::None, so it registers no fight click of its own;
// the panel's FightClick does that work. It is filled by SetInfoPlayer, not by SetInfo.
Pvp2Panel::Pvp2Panel(Entity& entity)
    : BaseUI(entity), userItemInfo(Mount<PlayerItemInfo>("userItemInfo", PlayerType::User)),
      playerItemInfo(Mount<PlayerItemInfo>("playerItemInfo", PlayerType::None))
{
    OnClick("FightClick", this, &Pvp2Panel::FightClick);
    OnClick("ResetVideoClick", this, &Pvp2Panel::ResetVideoClick);
    OnClick("GiftBoxClick", this, &Pvp2Panel::GiftBoxClick);
    OnClick("OnClose", this, &Pvp2Panel::OnClose);
}

void Pvp2Panel::OnStart()
{
    EventManager& events = EventManager::Instance();
    events.AddListener<WinAllPlayerPvpEvent>(this, &Pvp2Panel::OnWinAllPlayer);
    events.AddListener(this, &Pvp2Panel::ShowCountDown);
    events.AddListener<PvpCountDownResetPlayerCompleteEvent>(this, &Pvp2Panel::SetButtonState);
    events.AddListener<PvpVideoButStateEvent>(this, &Pvp2Panel::SetButtonState);
    events.AddListener<UserChangePowerEvent>(this, &Pvp2Panel::SetUserInfo);
    events.AddListener<WinPvpPlayerEvent>(this, &Pvp2Panel::OnWinPlayer);
}

void Pvp2Panel::OnInAnimationStart()
{
    // The gift bar is recalculated only here, on opening. A win reported by WinPvpPlayerEvent
    // renews the opponent but leaves the bar alone.
    CheckGift();
    userItemInfo.SetInfo();
    SetOpponentInfo();
    countDownTxt.SetText(FreeResetText(Pvp().pvpProfile.nextFreeResetCountDown));
    SetButtonState();
    Effect.SetActive(false);
}

void Pvp2Panel::OnOutAnimationFinish()
{
    StopPulse();
}

void Pvp2Panel::CheckGift()
{
    const int wins = Pvp().GetWinBattleCount();
    // Three wins give 0.6 and "3/5"; seven are capped to 1 and "5/5". No wins give the small
    // minimum fill, which is still far below GiftReady.
    progress.SetValue(wins == 0 ? EmptyProgress : std::min(1.0f, static_cast<float>(wins) / WinsForGift));
    progressTxt.SetText(fmt::format("{}/{}", std::min(wins, WinsForGift), WinsForGift));
    // An earlier pulse must end before a new one is stored in tween, or its handle would be
    // overwritten and the scale could start from somewhere above 1.
    StopPulse();
    const bool isReady = progress.Value() >= GiftReady;
    giftBox.SetColor(isReady ? Colors::White : ClosedGiftTint);
    if (isReady)
        tween = giftBox.ScaleTo(PulseScale, PulseSeconds).SetLoops(Forever, LoopType::Yoyo);
}

void Pvp2Panel::StopPulse()
{
    // Killing the tween can leave the box anywhere between 1 and PulseScale, hence the explicit
    // return to 1.
    tween.Kill();
    giftBox.SetScale(1);
}

void Pvp2Panel::SetButtonState()
{
    // The countdown is shown together with the video bar, since it only matters while the next
    // free renewal is pending.
    const bool isFree = Pvp().pvpProfile.pvpState == PvpState::FreeReset;
    freeBarGo.SetActive(isFree);
    videoBarGo.SetActive(!isFree);
    countDownBar.SetActive(!isFree);
}

void Pvp2Panel::SetUserInfo()
{
    userItemInfo.SetInfo();
    SetFightButState();
}

void Pvp2Panel::SetOpponentInfo()
{
    playerItemInfo.SetInfoPlayer();
    SetFightButState();
}

void Pvp2Panel::SetFightButState()
{
    fightBut.SetInteractable(Pvp().CanFight(Pvp().pvpProfile.playerType));
}

void Pvp2Panel::OnWinAllPlayer()
{
    Log::Info("<color=cyan>Win player</color>");
}

void Pvp2Panel::OnWinPlayer()
{
    // The new opponent and its power must be in the profile before the row reads them.
    Pvp().InitPvpPlayerInfo();
    SetOpponentInfo();
}

void Pvp2Panel::ShowCountDown(const PvpResetCountDownEvent& countDown)
{
    countDownTxt.SetText(FreeResetText(countDown.Duration));
}

void Pvp2Panel::FightClick()
{
    // The duel takes its opponent from the profile, not from the controller's playerType, which
    // belongs to the list.
    const PlayerType opponent = Pvp().pvpProfile.playerType;
    if (!Pvp().CanFight(opponent) || !Battle().CanStartBattle())
        return;
    EventManager::Instance().Raise(PvpFightBattleEvent{.playerType = opponent});
    Hide();
    TrackingManager::TrackEvent(TrackingEvent::Fight_Pvp2, {{TrackingParameter::Player_Type, NameOf(opponent)}});
}

void Pvp2Panel::ResetVideoClick()
{
    PlayClick();
    Log::Info("<color=cyan>Rest Video Click </color>");
    // A free renewal skips the video but then takes the same two steps as OnRewardComplete.
    if (Pvp().pvpProfile.pvpState == PvpState::FreeReset) {
        Pvp().ResetClick();
        StartRoutine(CoShowRenewal());
        return;
    }
    PlayRewardedVideo({.place = RewardAdsPlace::PVPPanel2,
                       .onReward = {this, &Pvp2Panel::OnRewardComplete},
                       .onSkip = {this, &Pvp2Panel::OnRewardSkip},
                       .shownEvent = TrackedEvent(TrackingEvent::REWARD_SHOW_RESET_PVP2_PLAYER, {{"value", 1}}),
                       .inEditor = InEditor::RewardOnly});
}

void Pvp2Panel::OnRewardComplete()
{
    Pvp().ResetClick();
    StartRoutine(CoShowRenewal());
}

Routine Pvp2Panel::CoShowRenewal()
{
    Effect.SetActive(true);
    // The controller replaces the opponent after its own delay of 0.01 seconds. This longer wait
    // lets that finish, so the rows below read the new data, and the effect covers the change.
    co_await Seconds(0.2f);
    userItemInfo.SetInfo();
    SetOpponentInfo();
    SetButtonState();
    co_await Seconds(0.8f);
    Effect.SetActive(false);
}

void Pvp2Panel::GiftBoxClick()
{
    PlayClick();
    // The bar decides whether the gift is ready, so it has to agree with the win count that
    // CheckGift read.
    if (progress.Value() < GiftReady)
        return;
    // The wins are spent before the reveal saves its debt, so that a restart can neither lose nor repeat the gift.
    Pvp().pvpProfile.PvpWinBattleCount = 0;
    // The bar, text and tint are reset by hand because CheckGift will not run again until the next
    // opening.
    progress.SetValue(EmptyProgress);
    progressTxt.SetText(fmt::format("0/{}", WinsForGift));
    giftBox.SetColor(ClosedGiftTint);
    StopPulse();
    Ui().rewardSoliderPanel->SetInfoGemReward(Pvp().Data().GemReward);
}

void Pvp2Panel::OnClose()
{
    PlayClick();
    Hide();
}

} // namespace Pellmark
