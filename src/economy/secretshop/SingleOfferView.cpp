/*
 * Draws secret shop 1's phase and offer from the profile each time its owner calls Refresh.
 */
#include "economy/secretshop/SingleOfferView.h"

#include "economy/secretshop/SecretShopProfiles.h"
#include "shell/core/GameManager.h"
#include "shell/data/SpriteCollection.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark {

void SingleOfferView::Refresh()
{
    const SecretShopProfile& shop = *Profile().secretShopProfile;
    hoiChamGo.SetActive(!shop.IsOffering());
    offerGo.SetActive(shop.IsOffering());

    const SoliderSecretShop& offer = shop.soliderSecretShop;
    soliderImg.SetSprite(
        Manager().spriteCollection->GetSoldierSprite(offer.soldierType, Profile().LevelOf(offer.soldierType)));
    // Lights the first SoliderLevel stars: with 2 troops, stars 0 and 1 are on and the rest off.
    for (int shown = 0; Widget * star : starList)
        star->SetActive(shown++ < offer.SoliderLevel);
}

} // namespace Pellmark
