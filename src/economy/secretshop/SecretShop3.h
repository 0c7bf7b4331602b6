#pragma once

#include "economy/secretshop/SecretShopButton.h"
#include "economy/secretshop/SecretShopCycle.h"

#include <optional>

namespace Pellmark {

/// Secret shop 3 and its button on the home screen. Nothing in the game starts this variant yet.
class SecretShop3 : public SecretShopButton {
public:
    static constexpr int Variant = 3;

    explicit SecretShop3(Entity& entity);

    /// A frame later: takes up a shop that SecretShop3Profile::StartSecretShop has opened, and shows the button.
    void CheckTimeSecretShop();

private:
    void OnCreate() override;
    BaseSecretShopProfile& ShopProfile() const override;

    void OpenSavedShop();
    void FillPopup();
    void OnTick(int secondsLeft);
    void OnUpgradeArmyStart() { AddTroops(ArmyUpgradeBonus()); }
    void OnUpgradeArmyEnd() { AddTroops(-ArmyUpgradeBonus()); }
    void AddTroops(int count);

    /// Made once the profile exists.
    std::optional<SecretShopCycle> cycle;
};

} // namespace Pellmark
