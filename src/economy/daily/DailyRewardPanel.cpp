/*
 * Offers the next daily tile, marks the ones before it as claimed and pays the chosen one into the
 * player's profile. SetInfo and SetDailyClaimed set the faces and the hint first and then bring
 * the panel up; the tiles get their contents when the opening animation starts. IsClaim is shared
 * by all paths: a reward event or a claim changes it, a new offer clears it, and it decides both
 * whether to offer again and whether the notification marks stay lit once the panel has gone.
 */
#include "economy/daily/DailyRewardPanel.h"

#include "economy/daily/DailyItem.h"
#include "economy/daily/DailyRewardController.h"
#include "economy/daily/DailyRewardProfile.h"
#include "framework/events/EventManager.h"
#include "shell/audio/SoundController.h"
#include "shell/home/MainUIPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/settings/Setting.h"
#include "shell/settings/SettingUIPanel.h"
#include "shell/ui/TextFly.h"
#include "shell/ui/UIMainManager.h"

#include <utility>

namespace Pellmark {

DailyRewardPanel::DailyRewardPanel(Entity& entity) : BaseUI(entity), dailyItemList(MountAll<DailyItem>("DailyItem"))
{
    OnClick("Close", this, &DailyRewardPanel::Close);
}

void DailyRewardPanel::OnStart()
{
    EventManager::Instance().AddListener(this, &DailyRewardPanel::OnRewardDaily);
}

void DailyRewardPanel::OnRewardDaily(const RewardDailyEvent& event)
{
    IsClaim = event.IsClaim;
}

void DailyRewardPanel::SetInfo(int day, bool isNewDay)
{
    Sound().PlayOneShot(SoundType::DailyReward);
    dayReward = static_cast<std::size_t>(day);
    // Sets a face on every tile, so the claimable one has to be marked after it. With day 2, tiles
    // 0 and 1 turn Claimed and tile 2 first Plain, then Claimable.
    ShowClaimedBefore(day);
    // The index runs past the last tile once all are claimed; then no tile is marked.
    if (dayReward < dailyItemList.size())
        dailyItemList[dayReward]->SetFace(DailyItem::Face::Claimable);
    hintTxt.SetKey("T_Daily_Ready");
    IsClaim = false;

    if (isNewDay)
        Ui().ShowNowOrNext(*this);
    else
        Ui().AddQueuePopup(*this);
}

void DailyRewardPanel::SetDailyClaimed(int day)
{
    ShowClaimedBefore(day);
    hintTxt.SetKey("T_Daily_Tomorrow");
    Show();
}

void DailyRewardPanel::ShowClaimedBefore(int day)
{
    for (int index = 0; DailyItem * item : dailyItemList)
        item->SetFace(index++ < day ? DailyItem::Face::Claimed : DailyItem::Face::Plain);
}

void DailyRewardPanel::CheckShowDailyReward()
{
    const DailyRewardProfile& daily = *Profile().dailyRewardProfile;
    if (!IsClaim && daily.IsFinishTut)
        SetInfo(daily.DailyDayReward(), false);
}

void DailyRewardPanel::MarkClaimed()
{
    IsClaim = true;
    Profile().dailyRewardProfile->MarkClaimed();
}

void DailyRewardPanel::ClaimDailyClick()
{
    PlayClick();
    // Looked up by the panel's own dayReward, which stays put while MarkClaimed moves the
    // profile's index on. An index outside the table throws before the day is used up.
    const DailyItemData& tile = dailyDataList.at(dayReward);
    MarkClaimed();
    if (tile.IsGold())
        Profile().AddGold(tile.Gold);
    else
        Profile().AddSoldier(tile.SoliderType, 1);
    Hide();
}

void DailyRewardPanel::InstantiateTextFx()
{
    TextFly::Instantiate(Vec2(0), Root()).SetInfo("T_Daily_NoMoreSlot");
}

void DailyRewardPanel::Close()
{
    PlayClick();
    Hide();
}

void DailyRewardPanel::OnInAnimationStart()
{
    for (std::size_t i = 0; i < dailyItemList.size(); ++i) {
        // Tile and data row share an index. Too few rows throw here, and surplus rows are ignored.
        dailyItemList[i]->SetInfo(dailyDataList.at(i));
        dailyItemList[i]->SetDay(static_cast<int>(i) + 1);
    }
}

void DailyRewardPanel::OnOutAnimationFinish()
{
    Ui().mainUIPanel->setting.SetActiveNoti(!IsClaim);
    Ui().SettingUiPanel->SetActiveNoti(!IsClaim);
    // Reads and clears the flag together, so that PassQueueOn holds for one closing only.
    if (!std::exchange(passesQueueOn, false))
        Ui().GetQueue();
}

} // namespace Pellmark
