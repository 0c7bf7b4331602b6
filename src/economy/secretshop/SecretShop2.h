#pragma once

#include "economy/secretshop/SecretShopButton.h"

namespace Pellmark {

struct SecretShop2UpdateTimeEvent;

/// Secret shop 2's button on the home screen.
class SecretShop2 : public SecretShopButton {
public:
    explicit SecretShop2(Entity& entity);

    /// Switches the button on and fills the pop-up, for a shop that has just opened or been taken up.
    void SetInfo();
    /// At the start of the game, a frame later: takes the shop up, if it is the chosen variant and had opened.
    void CheckTimeSecretShop();

private:
    BaseSecretShopProfile& ShopProfile() const override;
    void OpenSavedShop();
    void OnTimeUpdated(const SecretShop2UpdateTimeEvent& tick);
};

} // namespace Pellmark
