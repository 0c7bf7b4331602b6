/*
 * Runs the shop's two summon cards, each showing a soldier drawn in advance beside its gem price.
 * A buy button has GemTroopController take the gems and passes the result to Deliver, which either
 * reveals the shown soldier and draws the next, or leads to the gem packs. The chest type given at
 * construction decides the button, the price and the table of a card.
 */
#include "economy/gemtroops/GemTroopUI.h"

#include "economy/gemtroops/GemTroopController.h"
#include "economy/gemtroops/GemTroopShop.h"
#include "economy/shop/ShopUIPanel.h"
#include "engine/core/Log.h"
#include "progression/recruit/DataRandomizeProfile.h"
#include "progression/reveal/RewardSoliderPanel.h"
#include "services/tracking/TrackingManager.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/tutorial/TutorialController.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

constexpr float RevealedCardSize = 1.4f;

void TrackPurchase(std::string_view troopType)
{
    TrackingManager::TrackEvent(TrackingEvent::BUY_SHOP_GEM_TROOP,
                                {{TrackingParameter::SHOP_GEM_TROOP_TYPE, troopType}});
}

} // namespace

SummonCard::SummonCard(Entity& entity, ChestType chestType) : View(entity), chestType(chestType)
{
    if (chestType == ChestType::Normal)
        OnClick("BuyTroopNormal", this, &SummonCard::BuyTroopNormal);
    else
        OnClick("BuyTroopEpic", this, &SummonCard::BuyTroopEpic);
}

void SummonCard::OnStart()
{
    Draw();
}

void SummonCard::Draw()
{
    const bool isNormal = chestType == ChestType::Normal;
    const GemTroopShop& shop = *Manager().gemTroopShop;
    const GemTroopData& table = isNormal ? shop.gemTroopNormal : shop.gemTroopEpic;
    // Drawn before the purchase, so the player sees what he is going to get. The number of
    // unlocked kinds limits the rows that can come up.
    soliderType = table.RandomTroop(Profile().RandomProfile->SoliderUnlockList().size());

    const SoliderUpgradeInfo look = SoliderUpgradeInfo::Of(soliderType);
    // The same configuration values that GemTroopController charges, so a change to one of the two
    // places must be made in the other.
    gemTxt.SetNumber(isNormal ? Config().GemNormalSlotTroop : Config().GemEpicSlotTroop);
    nameTxt.SetKey(look.Name);
    soliderImg.SetSprite(look.Sprite);
}

void SummonCard::BuyTroopNormal()
{
    // The argument is evaluated first, so the gems are already taken when Deliver starts.
    if (!Deliver(Controller().gemTroopController->CheckBuyNormalSlot()))
        return;
    // Only a paid purchase of the normal card reports to the tutorial.
    Ui().tutorialController->CheckFinishTutorialStep(TutorialFinishTrigger::ButtonClicked);
    TrackPurchase("normal");
}

void SummonCard::BuyTroopEpic()
{
    if (Deliver(Controller().gemTroopController->CheckBuyEpicSlot()))
        TrackPurchase("epic");
}

bool SummonCard::Deliver(bool isPaid)
{
    PlayClick();
    if (!isPaid) {
        Log::Info("<color=cyan>Not enough gem</color>");
        // The card keeps its soldier, so he is still on offer when the player comes back with
        // gems.
        Ui().ShopPanel->SetBuyGemPosition();
        return false;
    }
    // Must come before Draw, which overwrites soliderType; the other way round the player would
    // get a soldier the card had not shown.
    Ui().rewardSoliderPanel->SetInfo({soliderType, 1}, SoliderUpgradeInfo::Of(soliderType), RevealedCardSize, chestType,
                                     true);
    Draw();
    return true;
}

GemTroopUI::GemTroopUI(Entity& entity) : View(entity), normalCard(Mount<SummonCard>("normalCard", ChestType::Normal))
{
    // No reference is kept, as only the normal card's rectangle is handed out.
    Mount<SummonCard>("epicCard", ChestType::Epic);
}

} // namespace Pellmark
