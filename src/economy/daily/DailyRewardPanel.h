#pragma once

#include "economy/daily/DailyItemData.h"
#include "shell/ui/BaseUI.h"

namespace Pellmark {

class DailyItem;
struct RewardDailyEvent;

/// The pop-up with the daily tiles, of which one a day can be claimed.
class DailyRewardPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "rewards/DailyRewardPanel";

    explicit DailyRewardPanel(Entity& entity);

    /// Offers that tile: at once on a new day's start, otherwise through the pop-up queue.
    void SetInfo(int day, bool isNewDay);
    /// Shows the tiles with nothing to claim.
    void SetDailyClaimed(int day);
    /// Queues the offer unless today's reward is known to be gone.
    void CheckShowDailyReward();

    /// Uses up today's claim.
    void MarkClaimed();
    /// The doubling offer that follows the claim, rather than this, shows the next queued pop-up when it has gone.
    void PassQueueOn() { passesQueueOn = true; }
    /// Claims the offered tile without any doubling, and one soldier for a troop tile.
    void ClaimDailyClick();
    void InstantiateTextFx();

private:
    void OnStart() override;
    void OnRewardDaily(const RewardDailyEvent& event);
    void ShowClaimedBefore(int day);
    void Close();

    void OnInAnimationStart() override;
    void OnOutAnimationFinish() override;

    const std::vector<DailyItemData> dailyDataList = DailyItemData::LoadAll();
    std::vector<DailyItem*> dailyItemList;
    Text& hintTxt = Find<Text>("hintTxt");

    std::size_t dayReward = 0;
    /// Today's reward was claimed in this run, or found claimed.
    bool IsClaim = false;
    bool passesQueueOn = false;
};

} // namespace Pellmark
