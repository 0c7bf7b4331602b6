#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

class BaseSecretShopProfile;

/// What the three secret shops' buttons on the home screen share. One is switched off while its shop is closed, so
/// its waits run on the GameManager.
class SecretShopButton : public View {
public:
    SecretShopButton(Entity& entity, std::string_view countDownName);

    void SetActiveBar(bool isActive);
    bool IsBarActive() const { return GetEntity().IsActive(); }
    const std::string& CountDownText() const { return countDownTxt.Value(); }

protected:
    virtual BaseSecretShopProfile& ShopProfile() const = 0;

    void ShowCountDown(int seconds);
    /// The button stops calling for attention, for good.
    void EndFirstFx();
    /// What a tap on the button of secret shop 2 or 3 does.
    void OpenPopup(std::string_view trackedEvent);

private:
    Text& countDownTxt;
    Widget& showSecretShopFirstFx = Find("showSecretShopFirstFx");
};

} // namespace Pellmark
