#pragma once

#include "shell/ui/BaseUI.h"

#include <vector>

namespace Pellmark {

class SecretItem;
class SecretShopCycle;
class SingleOfferView;

/// The secret shop's pop-up, with a face for each variant. What is taken in it is granted when it has closed.
class SecretShopUIPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "secretshop/SecretShopUIPanel";

    explicit SecretShopUIPanel(Entity& entity);

    void SetInfoSecretShop1();
    void SetInfoSecretShop2();
    void SetInfoSecretShop3(SecretShopCycle& shop);
    void SetCountdown2Txt(const std::string& timeLeft);

private:
    void OnInAnimationStart() override { ShowOffers(); }
    void OnOutAnimationFinish() override;

    /// Shows that variant's group. Secret shop 1 has no cycle, and so no rows.
    void ActiveTroop(const Widget& group, SecretShopCycle* shop);
    void ShowOffers();
    void WatchResetVideo(std::string_view trackedEvent);
    void OnCloseClick();

    SecretShopCycle* cycle = nullptr;

    std::vector<SecretItem*> secretItemList;
    SingleOfferView& singleOffer;
    Widget& offersGo = Find("offersGo");
    Text& countDown2Txt = Find<Text>("countDown2Txt");
    // Variants 2, 1 and 3
    Widget& TroopBar1 = Find("TroopBar1");
    Widget& TroopBar2 = Find("TroopBar2");
    Widget& TroopBar3 = Find("TroopBar3");
};

} // namespace Pellmark
