/*
 * Mirrors the home screen's three secret shop buttons in the shop's list. It keeps no state of its
 * own: each SecretShopButtonChangedEvent makes Refresh copy the buttons' visibility and countdown
 * texts.
 */
#include "economy/secretshop/ShopSecretTroop.h"

#include "economy/secretshop/SecretShop2.h"
#include "economy/secretshop/SecretShop3.h"
#include "economy/secretshop/SecretShopEvents.h"
#include "economy/secretshop/SecretShopPanel.h"
#include "economy/secretshop/SecretShopUIPanel.h"
#include "economy/shop/ShopUIPanel.h"
#include "shell/audio/SoundController.h"
#include "shell/data/RemoteValues.h"
#include "shell/home/MainLeftUIPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

void Follow(const SecretShopButton& button, Widget& bar, Text& countDown)
{
    bar.SetActive(button.IsBarActive());
    countDown.SetText(button.CountDownText());
}

} // namespace

ShopSecretTroop::ShopSecretTroop(Entity& entity) : View(entity), singleOffer(Mount<SingleOfferView>("offer"))
{
    OnClick("Click", this, &ShopSecretTroop::Click);
    EventManager::Instance().AddListener<SecretShopButtonChangedEvent>(this, &ShopSecretTroop::Refresh);
}

void ShopSecretTroop::Refresh()
{
    const MainLeftUIPanel& home = *Ui().MainLeftPanel;
    Follow(home.secretShopPanel, barSecret1, countDownTxt);
    Follow(home.secretShop2, barSecret2, countDown2Txt);
    Follow(home.secretShop3, barSecret3, countDown3Txt);
    // The entry's own visibility is worked out from the bars, so all three must have been updated
    // before this line.
    SetActive(barSecret1.IsActive() || barSecret2.IsActive() || barSecret3.IsActive());
    if (barSecret1.IsActive()) {
        singleOffer.Refresh();
        // Shop 1 stays listed while the next offer is awaited, but there is no video to watch
        // then.
        videoButtonGo.SetActive(Profile().secretShopProfile->IsOffering());
    }
}

void ShopSecretTroop::Click()
{
    // Shop 1 asks for its video from within the list, so the shop stays open. The other variants
    // close it before their pop-up is shown.
    if (Remote().SecretType == SecretShopPanel::Variant) {
        Ui().MainLeftPanel->secretShopPanel.WatchVideo();
    } else {
        Ui().ShopPanel->Hide();
        Ui().secretShopUIPanel->Show();
    }
    PlayClick();
}

} // namespace Pellmark
