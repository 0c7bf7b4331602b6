/*
 * Takes the reward pop-up through its phases. SetInfo or SetInfoGoldPack fills and shows it, the
 * end of the opening animation either reveals the cards or offers the claim button straight away,
 * and the claim plays the coin or gem effect and closes the panel after a delay. packType is set
 * before Show, because the later phases choose their path by it.
 */
#include "economy/shop/ShopRewardUIPanel.h"

#include "economy/shop/ShopConfigData.h"
#include "economy/shop/ShopItems.h"
#include "economy/shop/ShopPackages.h"
#include "engine/core/Log.h"
#include "progression/recruit/CardUIItem.h"
#include "shell/audio/SoundController.h"
#include "shell/ui/ConfettiBurst.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

constexpr Vec2 GoldBelowCards{0, -254};
constexpr float SideCardSize = 0.9f;
constexpr float FirstCardDelay = 0.2f;
constexpr float CardInterval = 0.5f;
/// Long enough for the coins to land.
constexpr float CloseDelay = 1;

} // namespace

ShopRewardUIPanel::ShopRewardUIPanel(Entity& entity) : BaseUI(entity), confetti(Mount<ConfettiBurst>("confetti"))
{
    OnClick("OnClaimClick", this, &ShopRewardUIPanel::OnClaimClick);
}

void ShopRewardUIPanel::SetInfo(const IapPackageInfo& package)
{
    const std::vector<ShopCardInfo>& cards = package.cardStarList;
    // The widgets are kept between showings and their number only grows. After a package of five
    // cards, one of three leaves indexes 3 and 4 switched off.
    while (cardUIList.size() < cards.size())
        cardUIList.push_back(&Spawn<CardUIItem>(cardLayout));
    for (std::size_t i = 0; i < cardUIList.size(); ++i) {
        cardUIList[i]->SetActive(i < cards.size());
        if (i < cards.size()) {
            // With an odd number of cards the even indexes shrink: of three cards, 0 and 2 get 0.9
            // and 1 stays at full size.
            const float size = cards.size() % 2 == 1 && i % 2 == 0 ? SideCardSize : 1;
            cardUIList[i]->SetInfo(cards[i].soldierType, cards[i].star, size, true);
        }
    }
    FitRowToParent(cardLayout);
    SetInfoGoldPack(package, IapPackageType::ComboPack);
}

void ShopRewardUIPanel::SetInfoGoldPack(const GoldIapPackageInfo& pack, IapPackageType type)
{
    packType = type;
    const bool isCombo = type == IapPackageType::ComboPack;
    cardLayout.SetActive(isCombo);
    glowComboPack.SetActive(isCombo);
    glowGoldGem.SetActive(!isCombo);
    goldIcon.SetPosition(isCombo ? GoldBelowCards : Vec2(0));
    goldIcon.SetSprite(pack.goldImage);
    goldTxt.SetNumber(type == IapPackageType::GemPack ? pack.gold : ShopPackages::GoldOf(pack));
    Show();
}

void ShopRewardUIPanel::OnInAnimationStart()
{
    Log::Info("<color=cyan>packType=>{}</color>", NameOf(packType));
    claimBut.SetActive(false);
}

void ShopRewardUIPanel::OnInAnimationFinish()
{
    if (packType == IapPackageType::ComboPack)
        StartRoutine(CoOpenCards());
    else
        OfferClaim();
}

Routine ShopRewardUIPanel::CoOpenCards()
{
    co_await Seconds(FirstCardDelay);
    // Loops over a copy, because the routine pauses between cards and a SetInfo in the meantime
    // may grow cardUIList, which would invalidate its iterators.
    for (CardUIItem* card : std::vector(cardUIList)) {
        if (card->Root().IsActive()) {
            co_await Seconds(CardInterval);
            card->OpenCard();
        }
    }
    OfferClaim();
}

void ShopRewardUIPanel::OfferClaim()
{
    confetti.Play();
    claimBut.SetActive(true);
}

void ShopRewardUIPanel::OnClaimClick()
{
    PlayClick();
    if (packType == IapPackageType::GemPack)
        Ui().PlayGemEffect(goldIcon);
    else
        Ui().PlayGoldEffect(goldIcon);
    // The panel stays open for CloseDelay, so the button goes now to prevent a second claim.
    claimBut.SetActive(false);
    After(CloseDelay, {this, &BaseUI::CloseUIElement});
}

} // namespace Pellmark
