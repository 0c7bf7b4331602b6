/*
 * Shows the package on offer as a pop-up and hands it over when it is bought. The controller's
 * events drive it: a start queues the panel, a tick rewrites the countdown, and an end takes it
 * out of the queue and hides it. The package's details are read afresh as the panel opens. Buying
 * goes through the controller first, whose answer decides whether rewards are granted.
 */
#include "economy/specialoffer/SpecialOfferPanel.h"

#include "economy/shop/ShopConfigData.h"
#include "economy/shop/ShopItems.h"
#include "economy/shop/ShopPackages.h"
#include "economy/shop/ShopUIPanel.h"
#include "economy/specialoffer/SpecialOffer.h"
#include "economy/specialoffer/SpecialOfferController.h"
#include "economy/specialoffer/SpecialOfferEvents.h"
#include "economy/specialoffer/SpecialOfferProfile.h"
#include "framework/utils/TimeUtils.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameController.h"
#include "shell/home/MainLeftUIPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

/// The shop's small card, with its count written as a multiple.
class SpecialCardItem : public ShopCardUIItem {
public:
    using ShopCardUIItem::ShopCardUIItem;

    void SetCard(const ShopCardInfo& card)
    {
        SetInfo(card.star, card.soldierType);
        countTxt.SetText(fmt::format("x{}", card.star));
    }
};

SpecialOfferPanel::SpecialOfferPanel(Entity& entity)
    : BaseUI(entity), specialCardItems(MountAll<SpecialCardItem>("SpecialCardItem"))
{
    OnClick("BuyOfferClick", this, &SpecialOfferPanel::BuyOfferClick);
    OnClick("CloseClick", this, &SpecialOfferPanel::CloseClick);
}

void SpecialOfferPanel::OnCreate()
{
    // A period may start or resume before this panel has started.
    EventManager& events = EventManager::Instance();
    // The first two handlers take no event, so its type has to be named; OnTime's parameter
    // supplies it for the third.
    events.AddListener<StartSpecialOfferEvent>(this, &SpecialOfferPanel::ShowSpecialOpenFirst);
    events.AddListener<EndSpecialOfferEvent>(this, &SpecialOfferPanel::Withdraw);
    events.AddListener(this, &SpecialOfferPanel::OnTime);
}

void SpecialOfferPanel::ShowSpecialOpenFirst()
{
    Ui().AddQueuePopup(*this);
}

void SpecialOfferPanel::OnInAnimationStart()
{
    // Opened from its icon while it was queued, it would otherwise open again as soon as it closed.
    Ui().RemoveQueuePopup(*this);

    const bool isFirst = Profile().specialOfferProfile->SSpecialOfferType == SpecialOfferType::SpecialOffer1;
    angleSoliderGo.SetActive(isFirst);
    dragonSoliderGo.SetActive(!isFirst);

    const IapPackageInfo& package = Controller().SpecialOffectController->CurrentPackage();
    nameTxt.SetKey(package.nameLocalKey);
    goldTxt.SetNumber(ShopPackages::GoldOf(package));
    coinPack.SetSprite(package.goldImage);
    // A package needs at least as many entries in cardStarList as the panel has cards; surplus
    // entries are not shown.
    for (std::size_t i = 0; i < specialCardItems.size(); ++i)
        specialCardItems[i]->SetCard(package.cardStarList.at(i));
}

void SpecialOfferPanel::OnOutAnimationFinish()
{
    Ui().GetQueue();
}

void SpecialOfferPanel::OnTime(const SpecialOfferTimeEvent& time)
{
    countDownTxt.SetText(TimeUtils::FormatTime(std::max(0, time.TimeProcess)));
}

void SpecialOfferPanel::Withdraw()
{
    // The panel may still be waiting in the queue or already be open. Left in the queue, it could
    // pop up for a period that is over.
    Ui().RemoveQueuePopup(*this);
    Hide();
}

void SpecialOfferPanel::BuyOfferClick()
{
    PlayClick();
    SpecialOfferController& offer = *Controller().SpecialOffectController;
    // Without a running period the click closes the panel and grants nothing. CurrentPackage() is
    // read after the period was ended, so ending it must not yet turn to the next package.
    if (offer.OnOfferTaken())
        ShopUIPanel::ClaimRewards(offer.CurrentPackage());
    Ui().MainLeftPanel->specialOffer.Refresh();
    Hide();
}

void SpecialOfferPanel::CloseClick()
{
    PlayClick();
    Hide();
}

} // namespace Pellmark
