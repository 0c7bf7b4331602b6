/*
 * Fills the shop's package rows and tiles from catalogue entries and passes a tap on one of them
 * to the shop panel. A combo row spawns a card for each entry of its cardStarList and then scales
 * them to fit, while a tile gets its entry later through SetInfo. Rows and tiles refer to the
 * catalogue entry instead of copying it, so the catalogue has to outlive them. Gold texts and card
 * icons depend on the player's progress and have update methods of their own, which the panel
 * calls when it opens.
 */
#include "economy/shop/ShopItems.h"

#include "economy/shop/ShopConfigData.h"
#include "economy/shop/ShopPackages.h"
#include "economy/shop/ShopUIPanel.h"
#include "platform/Device.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameManager.h"
#include "shell/data/RemoteValues.h"
#include "shell/data/SpriteCollection.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

constexpr std::string_view LegendaryPackageId = "com.quorla.pellmark.kingpack";

// Combo rows and tiles share this, since an IapPackageInfo also passes as a GoldIapPackageInfo.
// The name matters only when the id is in none of the catalogue's lists.
void Take(const GoldIapPackageInfo& package)
{
    PlayClick();
    Ui().ShopPanel->GrantPackage(package.packageId, package.name);
}

} // namespace

void FitRowToParent(Widget& row)
{
    const float room = row.Parent()->Size().x;
    // The max keeps the scale from rising above 1: a row 500 wide in a parent 400 wide gets 400 /
    // 500 = 0.8, while a row 300 wide gets 400 / 400 = 1.
    row.SetScale(room / std::max(room, row.Size().x));
}

void ShopCardUIItem::SetInfo(int count, SoldierType type)
{
    // Android shows the soldier whatever the remote value says; on other platforms IsShowIosCard
    // decides.
    const bool isRevealed = Platform::Device().Kind() == Platform::PlatformKind::Android || Remote().IsShowIosCard;
    solider.SetActive(isRevealed);
    questionMark.SetActive(!isRevealed);
    countTxt.SetNumber(count);
    soldierType = type;
    UpdateIcon();
}

void ShopCardUIItem::UpdateIcon()
{
    if (soldierType != SoldierType::None)
        solider.SetSprite(Manager().spriteCollection->GetSoldierSprite(soldierType, Profile().LevelOf(soldierType)));
}

IapPackageUIItem::IapPackageUIItem(Entity& entity, const IapPackageInfo& package) : View(entity), packageInfo(package)
{
    OnClick("BuyPackage", this, &IapPackageUIItem::BuyPackage);
    SetLook();
    Find<Image>("goldImg").SetSprite(package.goldImage);
    Find<Text>("nameTxt").SetKey(package.nameLocalKey);
    Find("specialLabelGo").SetActive(!package.tag.empty());
    Find<Text>("specialLabelTxt").SetKey(package.tag);

    Widget& cardLayoutGroup = Find("cardLayoutGroup");
    for (const ShopCardInfo& card : package.cardStarList)
        cardList.emplace_back(&Spawn<ShopCardUIItem>(cardLayoutGroup))->SetInfo(card.star, card.soldierType);
    FitRowToParent(cardLayoutGroup);
}

void IapPackageUIItem::SetLook()
{
    const SpriteCollection& sprites = *Manager().spriteCollection;
    const bool isLegendary = packageInfo.packageId == LegendaryPackageId;
    Root<Image>().SetSprite(isLegendary ? sprites.iapPackBgLegendary : sprites.iapPackBgNormal);
    Find<Image>("cardBorderImg").SetSprite(isLegendary ? sprites.iapCardBorderLegendary : sprites.iapCardBorderNormal);
    Find<Image>("buttonImg").SetSprite(sprites.greenVideoButton);
    Find("legendaryLook").SetActive(isLegendary);
    Find("normalLook").SetActive(!isLegendary);
}

void IapPackageUIItem::UpdateCardIcon()
{
    for (ShopCardUIItem* card : cardList)
        card->UpdateIcon();
}

void IapPackageUIItem::SetTextGoldInPack()
{
    goldTxt.SetNumber(ShopPackages::GoldOf(packageInfo));
}

void IapPackageUIItem::BuyPackage()
{
    Take(packageInfo);
}

GoldIapUIItem::GoldIapUIItem(Entity& entity) : View(entity)
{
    OnClick("BuyPackage", this, &GoldIapUIItem::BuyPackage);
}

void GoldIapUIItem::SetInfo(const GoldIapPackageInfo& package)
{
    packageInfo = &package;
    goldIcon.SetSprite(package.goldImage);
    if (goldTxt)
        goldTxt->SetNumber(package.gold);
}

void GoldIapUIItem::SetGoldTextInPack()
{
    // Needs an earlier SetInfo and a layout that has goldTxt, as both pointers are dereferenced
    // here.
    goldTxt->SetNumber(ShopPackages::GoldOf(*packageInfo));
}

void GoldIapUIItem::BuyPackage()
{
    Take(*packageInfo);
}

} // namespace Pellmark
