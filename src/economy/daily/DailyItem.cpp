/*
 * Shows one day's reward and carries out its claim. Claim marks the day as taken, then either
 * grants and saves the reward at once or, when doubling is on, records it as owed and opens an
 * offer after a short delay. On that second path the member reward carries the debt from
 * OfferDouble to OpenDoubleOffer, which passes the amounts to the matching panel.
 */
#include "economy/daily/DailyItem.h"

#include "economy/daily/DailyRewardPanel.h"
#include "economy/daily/X2GoldPanel.h"
#include "progression/reveal/UpgradeTroopSummonPanel.h"
#include "services/tracking/TrackingManager.h"
#include "shell/data/RemoteValues.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

DailyItem::DailyItem(Entity& entity) : View(entity)
{
    OnClick("Claim", this, &DailyItem::Claim);
}

void DailyItem::SetInfo(const DailyItemData& data)
{
    dailyItemData = data;
    goldBar.SetActive(data.IsGold());
    soliderBar.SetActive(!data.IsGold());
    if (data.IsGold()) {
        goldImg.SetSprite(data.icon);
        goldTxt.SetNumber(data.Gold);
    } else {
        soliderImg.SetSprite(SoliderUpgradeInfo::Of(data.SoliderType).Sprite);
        soliderCountTxt.SetText(fmt::format("x{0}", data.Star));
    }
}

void DailyItem::SetInfo(float height, const DailyItemData& data)
{
    // The height is added to the current position, so a second call would raise the tile again.
    Root().SetPosition(Root().Position() + Vec2(0, height));
    SetInfo(data);
}

void DailyItem::SetDay(int dayNumber)
{
    dayTxt.SetText(fmt::format("{0} {1}", Localize("T_Day"), dayNumber));
}

void DailyItem::SetFace(Face face)
{
    claimBut.SetActive(face == Face::Claimable);
    selectImg.SetActive(face == Face::Claimable);
    closeDaily.SetActive(face == Face::Claimed);
    claimImg.SetActive(face == Face::Claimed);
}

void DailyItem::Claim()
{
    DailyRewardPanel& panel = *Ui().dailyRewardPanel;
    panel.MarkClaimed();
    SetFace(Face::Claimed);

    if (Remote().IsX2DailyReward) {
        OfferDouble();
    } else {
        Profile().Grant(dailyItemData.ToReward());
        Profile().Save();
    }
    // Needed on both paths, since by now a troop tile has either been granted or at least had its
    // soldier unlocked.
    if (!dailyItemData.IsGold())
        Ui().MainBottomUiPanel->SetBtnArmyStatus();
    TrackingManager::TrackEvent(TrackingEvent::DAILY_REWARD, {{TrackingParameter::Day, DayText()}});
    panel.Hide();
}

void DailyItem::OfferDouble()
{
    // The soldier is unlocked straight away, although the troops themselves are still only owed.
    if (!dailyItemData.IsGold())
        Profile().ForceUnlockSoldier(dailyItemData.SoliderType);
    // Recorded before the delay begins, so the reward is not left unaccounted for while the offer
    // has yet to open.
    reward.Owe(dailyItemData.ToReward());
    Ui().dailyRewardPanel->PassQueueOn();
    Ui().OpenAfter(DoubleOfferDelay, {this, &DailyItem::OpenDoubleOffer});
    TrackingManager::TrackEvent(TrackingEvent::SHOW_X2_DAILY_REWARD_POPUP);
}

void DailyItem::OpenDoubleOffer()
{
    // The debt ends here, and the panel opened below takes charge of the reward.
    reward.Settle();
    const DailyItemData& data = dailyItemData;
    if (data.IsGold())
        Ui().x2GoldPanel->SetInfo(data.Gold);
    else
        Ui().upgradeTroopSummonPanel->SetInfo(SoliderUpgradeInfo::Of(data.SoliderType, data.Star), data.Star, false,
                                              true);
}

} // namespace Pellmark
