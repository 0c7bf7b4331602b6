/*
 * Builds the rows of the track once, in OnStart, and from then on redraws them as events come in.
 * A change of wins, or a kill that completes a level, refreshes the rows through FillRows, while a
 * claim refreshes just the header and the button. SetInfo recounts ClaimCount from the cells, and
 * ClaimAll relies on that count.
 */
#include "economy/battlechest/BattleChestPanel.h"

#include "economy/battlechest/BattleChest.h"
#include "economy/battlechest/BattleChestEvents.h"
#include "economy/battlechest/BattleChestItem.h"
#include "economy/battlechest/BattleChestProfile.h"
#include "framework/utils/TimeUtils.h"
#include "shell/audio/SoundController.h"
#include "shell/data/RemoteValues.h"
#include "shell/home/MainLeftUIPanel.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

BattleChest& HomeWidget()
{
    return Ui().MainLeftPanel->battleChest;
}

} // namespace

BattleChestPanel::BattleChestPanel(Entity& entity) : BaseUI(entity)
{
    OnClick("Claim", this, &BattleChestPanel::ClaimAll);
    OnClick("Close", this, &BattleChestPanel::Close);
}

void BattleChestPanel::OnStart()
{
    // The rows come first, because the handlers registered below walk battleChestItemList.
    BuildTrack();

    EventManager& events = EventManager::Instance();
    events.AddListener<WinBattleEvent>(this, &BattleChestPanel::OnWinsChanged);
    events.AddListener<BattleChestTimeDurationEvent>(this, &BattleChestPanel::ShowCountDown);
    events.AddListener<KillEnemyNumberChangeEvent>(this, &BattleChestPanel::GetProcess);
    events.AddListener<BattleChestRewardClaimEvent>(this, &BattleChestPanel::SetInfo);

    // This waits until the listeners are in place, so that an event raised during the check
    // reaches the panel.
    Chest().CheckBattleChestStartGame();
    if (Remote().IsBattleChestView && Chest().Season().BattleChestRunning)
        HomeWidget().SetInfo();
}

void BattleChestPanel::BuildTrack()
{
    const bool isKillTrack = BattleChestProfile::IsKillTrack();
    for (const char* name : {"Title1Go", "txtBar1"})
        Find(name).SetActive(!isKillTrack);
    for (const char* name : {"Title2Go", "txtBar2", "BattleChest2ProgressBar"})
        Find(name).SetActive(isKillTrack);

    Widget& parentBattleChestItem = Find("parentBattleChestItem");
    for (int tier = 0; tier < BattleChestProfile::TierCount(); ++tier)
        battleChestItemList.push_back(&Spawn<BattleChestItem>(parentBattleChestItem, tier));
}

void BattleChestPanel::OnInAnimationStart()
{
    scrollView.SetOffset(0);
    // GetProcess redraws the rows only on a level-up, so FillRows still has to follow on both
    // tracks.
    if (BattleChestProfile::IsKillTrack())
        GetProcess();
    FillRows();
}

void BattleChestPanel::OnOutAnimationFinish()
{
    Chest().GrantClaimedTroops();
}

void BattleChestPanel::SetInfo()
{
    const std::string header = Localize("T_BattlePass_Name") + fmt::format(" {0}", Chest().Season().Seasison + 1);
    seasisonTxt.SetText(header);
    seasison2Txt.SetText(header);
    ShowCountDown();

    // Counted from zero each time, with a row adding 0, 1 or 2: two rows with both rewards ready
    // and one with a single reward give 5.
    ClaimCount = 0;
    for (const BattleChestItem* row : battleChestItemList)
        ClaimCount += static_cast<int>(std::ranges::count_if(row->Cells(), &BattleChestRewardInfo::IsClaimable));
    ClaimBut.SetGreyed(ClaimCount == 0);
    ClaimBut.GetShine().SetEnabled(ClaimCount > 0);
}

void BattleChestPanel::FillRows()
{
    for (BattleChestItem* row : battleChestItemList)
        row->SetInfo();
    SetInfo();
}

// This is also how the panel hears of a new season, on either track.
void BattleChestPanel::OnWinsChanged()
{
    FillRows();
    if (BattleChestProfile::IsKillTrack())
        ShowKillProgress();
}

void BattleChestPanel::ShowCountDown()
{
    countDownTxt.SetText(Localize("T_BattlePass_Name_Text_2") + " : " +
                         TimeUtils::FormatTime(Chest().Season().SeasisonDurationInSecs));
}

void BattleChestPanel::GetProcess()
{
    // The level has to move on before ShowKillProgress reads it, or the slider would still show
    // the finished level.
    if (Chest().CheckLevelUp()) {
        FillRows();
        HomeWidget().SetLevelText();
    }
    // Every kill comes this way, and in a battle nobody is looking.
    if (IsVisible())
        ShowKillProgress();
}

void BattleChestPanel::ShowKillProgress()
{
    const BattleChestController& chest = Chest();
    // Kills beyond the target make this negative, which the last line holds at 0: with 30 needed
    // and 32 made, -2 is shown as 0.
    const int killsLeft = chest.IsEveryLevelReached() ? 0 : chest.GetTotalEnemy() - chest.Season().KillEnemyNumber;
    levelProcessTxt.SetNumber(chest.ShownLevel());
    sliderProgress.SetValue(chest.KillProgress());
    killEnemyTxtRemain.SetKey("T_Kill", std::max(0, killsLeft));
}

void BattleChestPanel::ClaimAll()
{
    if (ClaimCount == 0)
        return;
    PlayClick();
    for (const BattleChestItem* row : battleChestItemList) {
        // Cells are tapped whether ready or not, as OnRewardClick does nothing once Claim has
        // turned it down. A SetInfo set off by a claim may change ClaimCount meanwhile, but the
        // loop does not read it again.
        for (BattleChestRewardInfo* cell : row->Cells())
            cell->OnRewardClick();
    }
}

void BattleChestPanel::Close()
{
    PlayClick();
    Hide();
}

} // namespace Pellmark
