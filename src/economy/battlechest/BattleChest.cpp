/*
 * Shows the season's progress on the battle chest's button and opens the chest panel on a click.
 * The figures come from the battle chest controller and are redrawn at the start and at each
 * WinBattleEvent while the button is enabled. The pulse is one endless tween on the root widget,
 * held in scaleTween, which DoScale starts and ResetAnim ends.
 */
#include "economy/battlechest/BattleChest.h"

#include "economy/battlechest/BattleChestController.h"
#include "economy/battlechest/BattleChestEvents.h"
#include "economy/battlechest/BattleChestPanel.h"
#include "economy/battlechest/BattleChestProfile.h"
#include "services/tracking/TrackingManager.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameManager.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.3f;
constexpr float FinishedProgress = 0.99f;

/// The button goes by the first season's targets in every season.
const std::vector<BattleChestInfo>& WinTiers()
{
    return Manager().BattleChestSession1->battleChestInfoList;
}

} // namespace

BattleChest::BattleChest(Entity& entity) : View(entity)
{
    OnClick("Click", this, &BattleChest::Click);
}

void BattleChest::OnEnable()
{
    EventManager::Instance().AddListener<WinBattleEvent>(this, &BattleChest::ShowProgress);
}

// Mirrors OnEnable, so a disabled button gets no events and enabling it again doesn't register it
// twice.
void BattleChest::OnDisable()
{
    EventManager::Instance().RemoveListener<WinBattleEvent>(this, &BattleChest::ShowProgress);
}

void BattleChest::OnStart()
{
    // Exactly one of the two bars is shown, depending on the track in use.
    Find("BattleChest1Bar").SetActive(!BattleChestProfile::IsKillTrack());
    Find("BattleChest2Bar").SetActive(BattleChestProfile::IsKillTrack());
    ShowProgress();
}

void BattleChest::SetInfo()
{
    SetActive(true);
    // The flag reads the other way round from its name: Click sets it to true, and the button
    // pulses while it is false.
    if (!Chest().Season().IsFirstShow)
        DoScale();
}

void BattleChest::SetInfoHome()
{
    if (BattleChestProfile::IsKillTrack())
        SetLevelText();
}

void BattleChest::SetInfoBattleWin()
{
    SetBattleWinInfoText();
    // Only a win count equal to a tier's target starts the pulse. With targets of 3 and 6, the
    // third win pulses and the fourth does not.
    if (std::ranges::count(WinTiers(), Chest().Season().WinBattle, &BattleChestInfo::WinBattle) > 0)
        After(0, {this, &BattleChest::DoScale});
}

void BattleChest::ShowProgress()
{
    SetBattleWinInfoText();
    SetLevelText();
}

void BattleChest::SetBattleWinInfoText()
{
    const int wins = Chest().Season().WinBattle;
    // Finds the first tier that needs more wins than there are, which requires the targets to
    // rise; BattleChestData::FromJson enforces that. With targets 3, 6 and 10, three wins show
    // 3/6, and twelve wins show 10/10 because the last tier stands in and the count is capped.
    const auto next = std::ranges::upper_bound(WinTiers(), wins, {}, &BattleChestInfo::WinBattle);
    const int target = (next != WinTiers().end() ? *next : WinTiers().back()).WinBattle;
    battleWinTxt.SetText(fmt::format("{0}/{1}", std::min(wins, target), target));
}

void BattleChest::SetLevelText()
{
    levelProgressTxt.SetNumber(Chest().ShownLevel());
    // KillProgress would return 1 once the levels are done, so the finished track is drawn from
    // the constant instead.
    sliderProgress.SetValue(Chest().IsEveryLevelReached() ? FinishedProgress : Chest().KillProgress());
}

void BattleChest::DoScale()
{
    // Ends the running pulse first, so that two tweens never work on the same scale and the new
    // one starts from 1.
    ResetAnim();
    scaleTween = bar.ScaleTo(PulseScale, PulseSeconds).SetLoops(Forever, LoopType::Yoyo);
}

void BattleChest::ResetAnim()
{
    scaleTween.Kill();
    bar.SetScale(1);
}

void BattleChest::Click()
{
    // Marks the chest as opened, so later calls of SetInfo leave the button still.
    Profile().BattleChestTotal->IsFirstShow = true;
    ResetAnim();
    TrackingManager::TrackEvent(TrackingEvent::BATTLE_CHEST, {{TrackingParameter::Click, "click"}});
    Ui().battleChestPanel->Show();
    PlayClick();
}

} // namespace Pellmark
