#pragma once

#include "services/ads/RewardedVideo.h"
#include "shell/home/PurchaseButton.h"
#include "shell/ui/BaseUI.h"

#include <cstdint>

namespace Pellmark {

class LuckyBar;

enum class BuyArmyButtonType : std::uint8_t { NotEnoughtCoin = 1, BuyArmyGold, BuyVideo };

/// The home screen's bottom bar: Fight under the lucky meter, the army card, the random upgrade and the shop.
class MainBottomUIPanel : public BaseUI, public IMoudleRewardAds {
public:
    static constexpr std::string_view Layout = "home/MainBottomUIPanel";
    explicit MainBottomUIPanel(Entity& entity);

    /// Chooses how the next army card is paid for, and redraws its button.
    void SetBtnArmyStatus();
    void SetBuyArmyPriceText();
    void SetUpgradeButStatus();
    /// May turn the upgrade into a video offer, and shows the bar.
    void SetInfoUpgradeBut();
    /// All but Fight.
    void ShowBuyButtons(bool isShown);
    /// Shows the lucky meter, and sets its arrow moving again.
    void SetActiveLuckyPoint();
    /// Floats "not enough gold" up from that point of the bar.
    void InstantiateTextFx(Vec2 anchorPos);

    /// After any upgrade: the draws and both buttons catch up with the new levels.
    void OnUpgraded();

    /// The video for an army card has been watched.
    void OnRewardComplete() override;

    LuckyBar& luckyBar;
    Text& upgradeArmyCountDownTxt = Find<Text>("upgradeArmyCountDownTxt");
    Button& fightBut = Find<Button>("fightBut");
    Button& buyArmyButGo = Find<Button>("buyArmyButGo");
    Button& upgardeButGo = Find<Button>("upgardeButGo");
    Button& shopButGo = Find<Button>("shopButGo");
    Widget& bottomBgGo = Find("bottomBgGo");

    /// The upgrade button offers a video in place of its price.
    bool IsVideoReplaceUpgrade = false;

private:
    void OnStart() override;
    void OnInAnimationStart() override;
    void OnInAnimationFinish() override;

    void PlaceBar();
    void OnGoldChanged();
    void OnPricesChanged();

    void OnFightClick();
    void OnBuyArmyClick();
    void OnUpgradeClick();
    void OnShopClick();

    /// Tells whether a card is on its way.
    bool BuyArmyByState();
    bool PlayUpgradeVideo();
    void OnRewardVideoUpgradeComplete();
    void OnNotEnoughGold(const Widget& button);

    Widget& bottomGroupTrans = Find("bottomGroupTrans");
    Widget& BtnGroupBar = Find("BtnGroupBar");
    const PurchaseButton buyArmy{
        buyArmyButGo,        Find<Image>("buyArmyIconImg"), Find<Image>("buyArmyCoinImg"), Find<Text>("buyArmyGoldTxt"),
        Find("coinArmyBar"), Find("videoArmyBar")};
    const PurchaseButton upgrade{upgardeButGo,
                                 Find<Image>("UpgradeArmyImg"),
                                 Find<Image>("UpgradeCoinImg"),
                                 Find<Text>("upgradeGoldTxt"),
                                 Find("goldUpgradeBar"),
                                 Find("videoUpgradeBar")};

    BuyArmyButtonType buyArmyBtnType = BuyArmyButtonType::NotEnoughtCoin;
};

} // namespace Pellmark
