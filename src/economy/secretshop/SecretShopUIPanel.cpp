/*
 * Shows one of the three secret shops in a shared pop-up. The SetInfo methods choose the variant
 * through ActiveTroop, which stores the shop's cycle; a null cycle stands for shop 1 and its
 * single offer. The rows are filled when the pop-up opens, or at once if it is already visible.
 * Rewards taken from a cycle are granted only after the closing animation.
 */
#include "economy/secretshop/SecretShopUIPanel.h"

#include "economy/secretshop/SecretItem.h"
#include "economy/secretshop/SecretShop2Controller.h"
#include "economy/secretshop/SecretShopEvents.h"
#include "economy/secretshop/SingleOfferView.h"
#include "progression/recruit/SoldierCard.h"
#include "services/ads/RewardedVideo.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameController.h"

namespace Pellmark {

SecretShopUIPanel::SecretShopUIPanel(Entity& entity)
    : BaseUI(entity), secretItemList(MountAll<SecretItem>("SecretItem")), singleOffer(Mount<SingleOfferView>("offer"))
{
    OnClick("OnWatchVideoClick", [this] { WatchResetVideo(TrackingEvent::REWARD_SHOW_SECRET_SHOP2_POPUP); });
    OnClick("OnWatchVideoSecretShop3Click", [this] { WatchResetVideo(TrackingEvent::REWARD_SHOW_SECRET_SHOP3_POPUP); });
    OnClick("OnCloseClick", this, &SecretShopUIPanel::OnCloseClick);
    // When a cycle of shop 2 ends, this selects shop 2 again, which redraws the rows of an open
    // pop-up with the new offers.
    EventManager::Instance().AddListener<SecrestShop2FinishTimeEvent>(this, &SecretShopUIPanel::SetInfoSecretShop2);
}

void SecretShopUIPanel::SetInfoSecretShop1()
{
    ActiveTroop(TroopBar2, nullptr);
}

void SecretShopUIPanel::SetInfoSecretShop2()
{
    ActiveTroop(TroopBar1, &Controller().secretShop2Controller->cycle);
}

void SecretShopUIPanel::SetInfoSecretShop3(SecretShopCycle& shop)
{
    ActiveTroop(TroopBar3, &shop);
}

void SecretShopUIPanel::SetCountdown2Txt(const std::string& timeLeft)
{
    countDown2Txt.SetText(Localize("T_ReseTime") + " " + timeLeft);
}

void SecretShopUIPanel::ActiveTroop(const Widget& group, SecretShopCycle* shop)
{
    cycle = shop;
    // The bars are compared by address, so group must be one of these three members; any other
    // widget would hide them all.
    for (Widget* bar : {&TroopBar1, &TroopBar2, &TroopBar3})
        bar->SetActive(bar == &group);
    offersGo.SetActive(cycle != nullptr);
    // A hidden pop-up needs no drawing now, as OnInAnimationStart calls ShowOffers when it opens.
    if (IsVisible())
        ShowOffers();
}

void SecretShopUIPanel::ShowOffers()
{
    if (!cycle) {
        singleOffer.Refresh();
        return;
    }
    for (std::size_t slot = 0; slot < secretItemList.size(); ++slot)
        secretItemList[slot]->SetSoliderInfo(*cycle, slot);
    // The cards are dealt after every row has its new content.
    DealCards(FindAll("SecretItem"));
}

void SecretShopUIPanel::OnOutAnimationFinish()
{
    if (cycle)
        After(0, {cycle, &SecretShopCycle::GrantTaken});
}

void SecretShopUIPanel::WatchResetVideo(std::string_view trackedEvent)
{
    PlayRewardedVideo({.place = RewardAdsPlace::SecretShopPanel,
                       .onReward = {cycle, &SecretShopCycle::EndEarly},
                       .shownEvent = TrackedEvent(trackedEvent, {{"reset_countdown", 1}}),
                       .inEditor = InEditor::RewardOnly});
}

void SecretShopUIPanel::OnCloseClick()
{
    PlayClick();
    Hide();
}

} // namespace Pellmark
