/*
 * Shows one offer of a secret shop and gives it in return for a rewarded video. SetSoliderInfo
 * ties the view to a cycle and a slot, and Refresh draws that slot from the profile. A completed
 * video hands the order noted at the tap to the cycle, and the view is drawn again.
 */
#include "economy/secretshop/SecretItem.h"

#include "framework/utils/NumberConverter.h"
#include "progression/recruit/SoliderUpgradeInfo.h"
#include "services/ads/RewardedVideo.h"

namespace Pellmark {

SecretItem::SecretItem(Entity& entity) : View(entity)
{
    OnClick("OnWatchVideoClick", this, &SecretItem::OnWatchVideoClick);
}

void SecretItem::SetSoliderInfo(SecretShopCycle& shop, std::size_t slot)
{
    cycle = &shop;
    ItemIndex = slot;
    Refresh();
}

void SecretItem::Refresh()
{
    const Reward reward = cycle->profile.RewardOf(ItemIndex);
    goldBar.SetActive(reward.troops.empty());
    soliderBar.SetActive(!reward.troops.empty());
    // Troops decide the layout: a reward with any is drawn by its first entry, and its gold isn't
    // shown.
    if (reward.troops.empty()) {
        nameTxt.SetKey("T_SecretShop_Gold");
        goldTxt.SetText(NumberConverter::ToStringN0(reward.gold));
    } else {
        const Troops& troops = reward.troops.front();
        portrait.SetKind(troops.type);
        nameTxt.SetKey(SoliderUpgradeInfo::Of(troops.type).Name);
        xSoliderTxt.SetText(fmt::format("x{0}", troops.count));
    }

    const bool isTaken = cycle->profile.Offer(ItemIndex).IsBought;
    Frame.SetGreyed(isTaken);
    fadeGo.SetActive(isTaken);
    videoGo.SetActive(!isTaken);
}

void SecretItem::OnWatchVideoClick()
{
    if (cycle->profile.Offer(ItemIndex).IsBought)
        return;
    const std::string parameter = fmt::format("secret_item_{}", ItemIndex);
    // The order is captured by value at the tap. If the cycle renews during the video, the player
    // still gets the reward that was asked for, not the new one in that slot.
    PlayRewardedVideo({.place = RewardAdsPlace::SecretItem,
                       .onReward = {this, [this, order = cycle->OrderOf(ItemIndex)] { OnRewardComplete(order); }},
                       .shownEvent = TrackedEvent(TrackingEvent::REWARD_SHOW_SECRET_SHOP2_POPUP, {{parameter, 1}}),
                       .inEditor = InEditor::RewardOnly});
}

void SecretItem::OnRewardComplete(const SecretShopCycle::Order& order)
{
    cycle->Take(order);
    Refresh();
    fadeGo.SetScale(1.4f);
    fadeGo.ScaleTo(1, 0.3f).SetEase(Ease::OutBack);
}

} // namespace Pellmark
