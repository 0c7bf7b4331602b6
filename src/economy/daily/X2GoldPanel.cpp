/*
 * Shows the day's gold plain and doubled, and pays one of the two. SetInfo records the plain
 * amount in the pending reward, and both answers end in Take, which collects it with a multiplier
 * of 2 or 1 and hides the panel. The next queued pop-up is requested once the panel has gone.
 */
#include "economy/daily/X2GoldPanel.h"

#include "progression/recruit/SoldierCard.h"
#include "shell/ui/CollectGold.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

constexpr int VideoMultiplier = 2;

} // namespace

X2GoldPanel::X2GoldPanel(Entity& entity) : BaseUI(entity)
{
    OnClick("WatchAdsClick", this, &X2GoldPanel::WatchAdsClick);
    OnClick("NoThanksClick", this, &X2GoldPanel::NoThanksClick);
}

void X2GoldPanel::SetInfo(int gold)
{
    // An offer that is still open is taken as it stands rather than lost.
    reward.Grant();
    reward.Owe({.gold = static_cast<std::uint64_t>(gold)});
    txtGold.SetNumber(gold);
    // Widened before multiplying, so that doubling a large int can't overflow.
    txtGoldX2.SetNumber(std::int64_t{gold} * VideoMultiplier);
    Show();
}

void X2GoldPanel::WatchAdsClick()
{
    // Nothing is paid or hidden here; without the reward callback the offer stays open.
    PlayRewardedVideo({.onReward = {this, &X2GoldPanel::OnRewardComplete},
                       .overlay = WaitingOverlay::None,
                       .shownEvent = TrackedEvent(TrackingEvent::REWARD_SHOW_X2_DAILY_REWARD, {{"value", 1}}),
                       .inEditor = InEditor::RewardOnly});
}

void X2GoldPanel::OnRewardComplete()
{
    Take(VideoMultiplier);
}

void X2GoldPanel::NoThanksClick()
{
    Take(1);
}

void X2GoldPanel::Take(int multiplier)
{
    CollectGold(reward, rect, multiplier);
    Hide();
}

void X2GoldPanel::OnInAnimationStart()
{
    DealCards(dealtCards);
}

void X2GoldPanel::OnOutAnimationFinish()
{
    Ui().GetQueue();
}

} // namespace Pellmark
