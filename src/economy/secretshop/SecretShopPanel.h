#pragma once

#include "economy/secretshop/SecretShopButton.h"
#include "economy/secretshop/SingleOfferView.h"
#include "framework/process/CountDownProcess.h"
#include "shell/data/SoldierType.h"

namespace Pellmark {

/// Secret shop 1 and its button on the home screen: one offer stands for a while, and then the next is awaited.
/// Nothing in the game starts this variant yet.
class SecretShopPanel : public SecretShopButton {
public:
    static constexpr int Variant = 1;

    explicit SecretShopPanel(Entity& entity);

    /// Takes up a shop that SecretShopProfile::StartSecretShop has opened, and shows the button.
    void CheckTimeSecretShop();
    /// Asks for the offer's video, if there is an offer.
    void WatchVideo();

private:
    BaseSecretShopProfile& ShopProfile() const override;

    void StartCountDown();
    void OnTick(int secondsLeft);
    void SwitchPhase();
    void OnPhaseEnded();

    void Click();
    void OnRewardComplete(SoldierType type);

    void OnUpgradeArmyStart();
    void OnUpgradeArmyEnd();
    void AddTroops(int count);

    CountDownProcessPause secretShopCountDownProgress;
    SingleOfferView& offerView = Mount<SingleOfferView>("offer");
};

} // namespace Pellmark
