/*
 * Runs the result screen from the decided battle to the return home. `RecordResultAndOweReward`
 * stores the result and a first debt, then `SetInfo` opens the panel and starts the reel. The
 * reel's end and a watched video each multiply `reward` and owe the new total through `Owe`.
 * `stage` gates the video and the exits: an exit button works only in `Choosing`, and leaving
 * leads through `GoHome` to the hide animation. The debt is paid out and saved only when that
 * animation ends, in `OnOutAnimationFinish`.
 */
#include "battle/result/GameOverUIPanel.h"

#include "battle/controller/BattleController.h"
#include "battle/pvp/PvpIcon.h"
#include "battle/result/AfterBattle.h"
#include "battle/result/ResultBanner.h"
#include "economy/shop/ShopUIPanel.h"
#include "economy/xgold/XGoldBonus.h"
#include "framework/utils/ColorUtils.h"
#include "services/ads/AdManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/tracking/TrackingManager.h"
#include "shell/audio/SoundController.h"
#include "shell/camera/CameraController.h"
#include "shell/core/GameController.h"
#include "shell/core/GameEvents.h"
#include "shell/data/RemoteValues.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/home/MainUIPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/ConfettiBurst.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

/// A newcomer is always given the first.
constexpr std::array Tips{"T_Tip_BuyCards", "T_Tip_Upgrade", "T_Tip_Meter", "T_Tip_Shields",
                          "T_Tip_Crowds",   "T_Tip_Castle",  "T_Tip_Deploy"};

// Keep this in step with `VideoXGoldType`, which reports the same video as `X3`.
constexpr int VideoMultiplier = 3;
/// How the video is known to the analytics.
constexpr XGoldType VideoXGoldType = XGoldType::X3;

} // namespace

GameOverUIPanel::GameOverUIPanel(Entity& entity)
    : BaseUI(entity), banner(Mount<ResultBanner>("ResultBanner")), xGoldBonus(Mount<XGoldBonus>("XGoldBonus")),
      confetti(MountAll<ConfettiBurst>("confetti"))
{
    xGoldBonus.OnSpinFinised.Add(this, &GameOverUIPanel::OnSpinFinished);
    OnClick("WatchVideo", this, &GameOverUIPanel::WatchVideo);
    OnClick("OnNextClick", this, &GameOverUIPanel::OnNextClick);
    OnClick("PvpClick", this, &GameOverUIPanel::PvpClick);
    OnClick("ShopClick", this, &GameOverUIPanel::ShopClick);
}

void GameOverUIPanel::GetRemoteConfig()
{
    xGoldBonus.odds.ReadWeights(Remote().xGoldPercentStr);
}

// `wonWave` must be set before `Owe`, which reads the member and not an argument. It then stays as
// it is, so the later debts from `SetInfo` and `MultiplyReward` carry the same won wave.
void GameOverUIPanel::RecordResultAndOweReward(bool isWin, int gold, int gem)
{
    const BattleType battleType = Battle().battleType;
    AfterBattle::RecordResult(battleType, isWin);
    wonWave = AfterBattle::WaveWon(battleType, isWin);
    Owe(BattleReward::Of(battleType, isWin, gold, gem));
}

void GameOverUIPanel::SetInfo(bool isWin, int gold, int gem)
{
    Sound().StopMusic();
    IsWin = isWin;
    // A repeated call while the panel is up must not restart the reel or set an already multiplied
    // reward back to its base.
    if (IsVisible())
        return;

    stage = Stage::Spinning;
    shouldAddSkipAds = true;
    pvpLoseBtnBar.SetActive(false);
    xGoldBar.SetActive(true);
    Ui().mainUIPanel->SetGameOverInfo();
    xGoldBonus.SpinStart();

    reward = BattleReward::Of(Battle().battleType, isWin, gold, gem);
    ShowRewardKinds();
    tipTxt.SetKey(Profile().WaveCount <= 1 ? Tips.front() : Random::Rules().Pick(Tips));
    if (isWin)
        Sound().PlayOneShot(SoundType::Win, 1);
    // Must follow the resets above: for a lost PvP battle it swaps the reel's bar for the PvP
    // buttons and moves `stage` straight to `Choosing`, which the earlier lines would otherwise
    // undo.
    ShowOutcome();

    Owe(reward);
    Show();
}

void GameOverUIPanel::ShowRewardKinds()
{
    // A reward of nothing, from a lost boss wave whose share is nothing, still shows its gold row.
    GoldBar.SetActive(reward.Gold > 0 || reward.Gem == 0);
    GemBar.SetActive(reward.Gem > 0);
    // The icon follows the same split as the rows: 50 gold and 5 gems give the mixed icon, 0 gold
    // and 5 gems the gem icon, and no gems the gold icon.
    if (reward.Gem > 0)
        xgoldIcon.SetSprite(reward.Gold > 0 ? "rewards/gold_and_gems" : "rewards/gems_2");
    else
        xgoldIcon.SetSprite("rewards/gold_3");
}

void GameOverUIPanel::ShowOutcome()
{
    barSpinImg.SetColor(IsWin ? ColorUtils::BarSpinWin : ColorUtils::BarSpinLose);
    nextTxt.SetKey(IsWin ? "T_Next" : "T_Retry");
    nextIcon.SetSprite(IsWin ? "icons/arrow_right" : "icons/retry");
    xGoldBonus.SetColorGameOver(IsWin);
    SetActiveWinFx(IsWin);
    if (IsWin) {
        banner.ShowWin(Battle().battleType);
        StartRoutine(CoThrowConfetti());
        return;
    }
    banner.ShowLoss();
    if (Battle().battleType == BattleType::Pvp) {
        pvpLoseBtnBar.SetActive(true);
        xGoldBar.SetActive(false);
        stage = Stage::Choosing;
    }
}

// The pause comes before each burst, so three bursts would play at about 0.3, 0.6 and 0.9 seconds.
Routine GameOverUIPanel::CoThrowConfetti()
{
    for (ConfettiBurst* burst : confetti) {
        co_await Seconds(0.3f);
        burst->Play();
    }
}

void GameOverUIPanel::OnInAnimationStart()
{
    // Stays hidden until `OnSpinFinished` brings it in. The texts below start from the reward
    // before the reel has multiplied it.
    barBtn1.SetActive(false);
    goldTxt.Set(reward.Gold);
    gemTxt.Set(reward.Gem);
    // `OnRewardComplete` hides this button, so each opening has to bring it back.
    watchVideoGo.SetActive(true);
    EventManager::Instance().Raise(ShowRewardButGameOverPanelEvent{});
    videoButEffect.ShowButtonEffect(Remote().isVideoButEffect);
}

// Takes the whole reward, not the increase. With 100 gold, a reel result of 2 and then the video,
// the successive calls pass 100, 200 and 600. The cast clamps gold that does not fit instead of
// letting it wrap.
void GameOverUIPanel::Owe(const BattleReward& owed)
{
    pending.Owe({.gold = SaturatingCast<std::uint64_t>(owed.Gold), .gem = owed.Gem, .wonWave = wonWave});
}

void GameOverUIPanel::MultiplyReward(int factor)
{
    reward.Multiply(factor);
    // Owed before the numbers start to roll, so the debt does not depend on the animation
    // finishing.
    Owe(reward);
    goldTxt.RollTo(reward.Gold);
    gemTxt.RollTo(reward.Gem);
}

void GameOverUIPanel::OnSpinFinished(int multiplier)
{
    MultiplyReward(multiplier);
    // Opens the buttons only after the reel's multiplier is in the reward, so an exit cannot leave
    // with the smaller sum.
    stage = Stage::Choosing;
    barBtn1.SetActive(true);
    barBtn1.SetScale(0.7f);
    barBtn1.ScaleTo(1, 0.25f).SetEase(Ease::OutBack);
}

void GameOverUIPanel::WatchVideo()
{
    PlayClick();
    if (stage != Stage::Choosing)
        return;
    // Set before the video is requested, because both callbacks put `stage` back to `Choosing`. If
    // one ran inside the call, a later assignment would overwrite it and leave the buttons dead.
    stage = Stage::Watching;
    PlayRewardedVideo({.place = IsWin ? RewardAdsPlace::XGoldWin : RewardAdsPlace::XGolLose,
                       .onReward = {this, &GameOverUIPanel::OnRewardComplete},
                       .onSkip = {this, &GameOverUIPanel::OnSkipReward},
                       .shownEvent = TrackedEvent(TrackingEvent::REWARD_SHOW_XGOLD_IN_GAMEOVER,
                                                  {{TrackingParameter::XGoldType, NameOf(VideoXGoldType)}}),
                       .inEditor = InEditor::RewardOnly});
    // The press is reported under the same event as `shownEvent` above; only the parameters tell
    // the two apart.
    TrackingManager::TrackEvent(TrackingEvent::REWARD_SHOW_XGOLD_IN_GAMEOVER,
                                {{TrackingParameter::Click, TrackingParameter::Click}});
}

// Clears `shouldAddSkipAds`, so `OnNextClick` does not count this opening as a skipped video.
// Hiding the button keeps it to one video, although `stage` accepts choices again. After a skip
// the button stays, and the player may try once more.
void GameOverUIPanel::OnRewardComplete()
{
    stage = Stage::Choosing;
    shouldAddSkipAds = false;
    MultiplyReward(VideoMultiplier);
    watchVideoGo.SetActive(false);
}

bool GameOverUIPanel::BeginExit()
{
    if (stage != Stage::Choosing)
        return false;
    // Holds until `OnOutAnimationFinish`, so a second press during the advert or the hide
    // animation is refused.
    stage = Stage::Leaving;
    return true;
}

void GameOverUIPanel::OnNextClick()
{
    PlayClick();
    Sound().StopSound();
    if (!BeginExit())
        return;
    if (shouldAddSkipAds)
        Controller().CheckSkipRewardAds();
    AdManager::Instance->ShowInterstitialAds({this, &GameOverUIPanel::OnNextAdvertClosed});
}

void GameOverUIPanel::OnNextAdvertClosed()
{
    // Only a normal battle goes through the level check and the post-battle checks; the other
    // types just close the battle and go home.
    if (Battle().battleType != BattleType::Normal) {
        AfterBattle::CloseBattle();
        GoHome();
        return;
    }
    IsLevelUp = AfterBattle::EndsLevel(IsWin);
    AfterBattle::RunPostBattleChecks(IsWin);
    GoHome();
    Ui().GetQueue();
}

// Leaves by way of an advert like the next button, but closes the battle and opens the PvP panel
// only once the advert calls back.
void GameOverUIPanel::PvpClick()
{
    if (!BeginExit())
        return;
    const auto leave = [this] {
        AfterBattle::CloseBattle();
        ShowPvpPanel();
        GoHome();
    };
    AdManager::Instance->ShowInterstitialAds({this, leave});
}

void GameOverUIPanel::ShopClick()
{
    if (!BeginExit())
        return;
    AfterBattle::CloseBattle();
    Ui().ShopPanel->Show();
    GoHome();
}

// The common end of all exits. `Hide` starts the closing, and the reward is granted later, in
// `OnOutAnimationFinish`, so the home screen is set up before the gold has arrived.
void GameOverUIPanel::GoHome()
{
    SetActiveWinFx(false);
    Hide();
    Ui().SetHomeUI();
    CameraController::Instance->SetHomeCamera();
}

void GameOverUIPanel::OnOutAnimationFinish()
{
    stage = Stage::Closed;
    xGoldBonus.SetXGoldPosition();
    // Has to come before the gold counter is refreshed, which would otherwise show the old
    // balance, and before the save.
    pending.Grant();
    Ui().MainBottomUiPanel->SetBtnArmyStatus();
    Ui().mainUIPanel->SetGold(Profile().Gold());
    banner.Reset();
    videoButEffect.ShowButtonEffect(false);
    // The new wave, the grant and the cleared debt are stored together.
    Profile().Save();
}

} // namespace Pellmark
