/*
 * Runs the bar's Fight, army card, upgrade and shop buttons. What the two paid buttons offer is
 * worked out from the profile and held in buyArmyBtnType and IsVideoReplaceUpgrade, and their
 * clicks act on that state. Events about gold, prices and soldier levels redraw them. A purchase
 * either goes through at once with gold or starts a rewarded video, whose callback finishes it.
 */
#include "shell/home/MainBottomUIPanel.h"

#include "battle/controller/BattleController.h"
#include "battle/hud/LuckyBar.h"
#include "economy/shop/ShopUIPanel.h"
#include "engine/core/Random.h"
#include "framework/utils/DeviceUtils.h"
#include "framework/utils/NumberConverter.h"
#include "progression/recruit/CardRewarPanel.h"
#include "progression/recruit/DataRandomizeProfile.h"
#include "progression/upgrade/VideoUpgradeReplaceController.h"
#include "services/tracking/TrackingManager.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameController.h"
#include "shell/core/GameEvents.h"
#include "shell/data/RemoteValues.h"
#include "shell/home/HomeScreen.h"
#include "shell/profile/ProfileEvents.h"
#include "shell/tutorial/TutorialController.h"
#include "shell/ui/TextFly.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

constexpr float BarHeight = 110;
constexpr float BarHeightOverBanner = 235;

void ReportTap()
{
    Ui().tutorialController->CheckFinishTutorialStep(TutorialFinishTrigger::ButtonClicked);
}

void TrackPurchaseClick(std::string_view event, bool isAvailable)
{
    TrackingManager::TrackEvent(event, {{TrackingParameter::Avaiable, isAvailable ? "True" : "False"}});
}

} // namespace

// The lucky meter is spawned under the bar's parent, which must exist, and so is a sibling of the
// bar. That is why it is placed, scaled and switched on separately below.
MainBottomUIPanel::MainBottomUIPanel(Entity& entity) : BaseUI(entity), luckyBar(Spawn<LuckyBar>(*entity.Parent()))
{
    OnClick("OnFightClick", this, &MainBottomUIPanel::OnFightClick);
    OnClick("OnBuyArmyClick", this, &MainBottomUIPanel::OnBuyArmyClick);
    OnClick("OnUpgradeClick", this, &MainBottomUIPanel::OnUpgradeClick);
    OnClick("OnShopClick", this, &MainBottomUIPanel::OnShopClick);
}

void MainBottomUIPanel::OnStart()
{
    PlaceBar();
    // SetBtnArmyStatus doesn't write the price, so it needs this call; SetUpgradeButStatus writes
    // its own.
    SetBuyArmyPriceText();
    EventManager& events = EventManager::Instance();
    events.AddListener<ChangeGoldEvent>(this, &MainBottomUIPanel::OnGoldChanged);
    events.AddListener<SoldierUpgradedEvent>(this, &MainBottomUIPanel::SetUpgradeButStatus);
    events.AddListener<PricesChangedEvent>(this, &MainBottomUIPanel::OnPricesChanged);
    SetBtnArmyStatus();
    SetUpgradeButStatus();

    // Each swing takes 0.7 seconds and Yoyo plays it back, so a full beat lasts 1.4 seconds.
    for (const Tween& throb : {Find("fightIcon").ScaleTo(1.14f, 0.7f), Find("fightGlow").FadeTo(0.35f, 0.7f)})
        throb.SetEase(Ease::InOutSine).SetLoops(Forever, LoopType::Yoyo);
}

void MainBottomUIPanel::PlaceBar()
{
    const float height = Remote().isShowBanner ? BarHeightOverBanner : BarHeight;
    bottomGroupTrans.SetPosition({0, height});
    // The meter moves by the difference alone: 110 - 110 = 0 without a banner, 235 - 110 = 125
    // with one.
    luckyBar.Root().SetPosition({0, height - BarHeight});
    if (DeviceUtils::IsTablet()) {
        BtnGroupBar.SetScale(HomeScreen::TabletScale);
        luckyBar.Root().SetScale(HomeScreen::TabletScale);
    }
}

void MainBottomUIPanel::OnInAnimationStart()
{
    luckyBar.SetActive(true);
}

void MainBottomUIPanel::OnInAnimationFinish()
{
    luckyBar.SetActive(true);
}

void MainBottomUIPanel::SetActiveLuckyPoint()
{
    luckyBar.SetActive(true);
    luckyBar.luckyArrow.IsStop = false;
}

void MainBottomUIPanel::ShowBuyButtons(bool isShown)
{
    for (Button* button : {&upgardeButGo, &buyArmyButGo, &shopButGo})
        button->SetActive(isShown);
}

void MainBottomUIPanel::OnGoldChanged()
{
    // Both states are settled before SetInfoUpgradeBut may make a video offer. The other way
    // round, SetUpgradeButStatus would cancel a new offer whenever the gold suffices.
    SetBtnArmyStatus();
    SetUpgradeButStatus();
    // Gold that arrives during a battle must not bring the bar up.
    if (IsVisible())
        SetInfoUpgradeBut();
}

void MainBottomUIPanel::OnFightClick()
{
    PlayClick();
    if (!Controller().IsAtHome())
        return;
    Sound().ChangeBackgroundMusic(SoundType::GamePlay, HomeScreen::MusicVolume);
    ReportTap();
    Battle().StartBattle();
    // Raised after StartBattle, so listeners such as MainUIPanel::OnFightClicked fold the home
    // screen once the battle has been told to start.
    EventManager::Instance().Raise(FightClickEvent{});
}

void MainBottomUIPanel::OnShopClick()
{
    PlayClick();
    if (!HomeScreen::IsPastFirstWaves())
        return;
    if (Controller().IsAtHome()) {
        Ui().ShopPanel->Show(ShopPositionType::Start);
        TrackingManager::TrackEvent(TrackingEvent::SHOP_CLICK);
    }
    // Past the first waves the tap is reported even when the shop was not opened because a battle
    // is on.
    ReportTap();
}

void MainBottomUIPanel::OnNotEnoughGold(const Widget& button)
{
    if (Remote().isNotEnoughGoldToShop) {
        Ui().ShopPanel->Show(ShopPositionType::Coin);
        return;
    }
    // The text starts at the middle of the button's max.y edge, turned into the space of
    // BtnGroupBar, its parent. A button from x = 100 to x = 300 gives x = 200 before that
    // conversion.
    const Rect bounds = button.CanvasRect();
    InstantiateTextFx(BtnGroupBar.ToLocal({bounds.Centre().x, bounds.max.y}));
}

void MainBottomUIPanel::OnPricesChanged()
{
    SetBuyArmyPriceText();
    SetBtnArmyStatus();
    SetUpgradeButStatus();
}

void MainBottomUIPanel::InstantiateTextFx(Vec2 anchorPos)
{
    TextFly::Instantiate(anchorPos, BtnGroupBar).SetInfo("T_NotEnoughCoin");
}

// The army card

void MainBottomUIPanel::SetBtnArmyStatus()
{
    // Gold is asked about first, so a video is offered for the card only when the gold doesn't
    // reach.
    if (Profile().CanBuySoldierByGold()) {
        buyArmyBtnType = BuyArmyButtonType::BuyArmyGold;
        buyArmy.ShowAffordable();
    } else if (Controller().IsWatchVideoUnlockCard) {
        buyArmyBtnType = BuyArmyButtonType::BuyVideo;
        buyArmy.ShowVideo();
    } else {
        buyArmyBtnType = BuyArmyButtonType::NotEnoughtCoin;
        buyArmy.ShowUnaffordable();
    }
}

void MainBottomUIPanel::SetBuyArmyPriceText()
{
    buyArmy.price.SetText(NumberConverter::ToStringN0(Profile().CurrentArmyPrice));
}

void MainBottomUIPanel::OnBuyArmyClick()
{
    PlayClick();
    ReportTap();
    // The purchase runs while the arguments are being worked out, so its result is what gets
    // tracked. Away from home neither happens.
    if (Controller().IsAtHome())
        TrackPurchaseClick(TrackingEvent::BUY_SOLIDER_CLICK, BuyArmyByState());
}

bool MainBottomUIPanel::BuyArmyByState()
{
    // The price may have risen since the button was last drawn.
    SetBtnArmyStatus();
    switch (buyArmyBtnType) {
    case BuyArmyButtonType::BuyArmyGold:
        Profile().SpendGold(Profile().CurrentArmyPrice);
        Ui().CardRewardPanel->SetInfo(false);
        return true;
    case BuyArmyButtonType::BuyVideo:
        // No card is given here: OnRewardComplete opens the card panel when the reward comes.
        return PlayRewardedVideo(
            {.place = RewardAdsPlace::BuyCardClick,
             .onReward = {this, &MainBottomUIPanel::OnRewardComplete},
             .shownEvent = TrackedEvent(TrackingEvent::REWARD_SHOW_BUY_CARD_IN_HOME, {{"Value", 1}})});
    case BuyArmyButtonType::NotEnoughtCoin:
        OnNotEnoughGold(buyArmyButGo);
        break;
    }
    return false;
}

void MainBottomUIPanel::OnRewardComplete()
{
    // The offer is used up, so the next SetBtnArmyStatus can choose only between gold and too
    // little gold.
    Controller().IsWatchVideoUnlockCard = false;
    Ui().CardRewardPanel->SetInfo(true);
}

// The random upgrade

void MainBottomUIPanel::SetUpgradeButStatus()
{
    upgrade.price.SetText(NumberConverter::ToStringN0(Profile().CurrentUpgradePrice));
    // Enough gold ends a standing video offer. While gold is short, an offer keeps its video face
    // and just the price text changes.
    if (Profile().CanUpgradeSoldierAndCastle()) {
        IsVideoReplaceUpgrade = false;
        upgrade.ShowAffordable();
    } else if (!IsVideoReplaceUpgrade) {
        upgrade.ShowUnaffordable();
    }
}

void MainBottomUIPanel::SetInfoUpgradeBut()
{
    // The tests run from left to right: the draw is made only if the remote switch is on, and the
    // controller is asked only if the draw gives 1. When one fails, the button keeps the face it
    // had. The bar is shown either way.
    if (Remote().IsVideoUpgradeArmy && Random::Rules().Range(0, 2) == 1 &&
        Controller().videoUpgradeReplaceController->CheckVideoUpgradeState()) {
        IsVideoReplaceUpgrade = true;
        upgrade.ShowVideo();
    }
    Show();
}

void MainBottomUIPanel::OnUpgradeClick()
{
    PlayClick();
    ReportTap();
    if (!Controller().IsAtHome())
        return;

    bool isAvailable = true;
    // A standing video offer comes before gold, so the paid path isn't tried even if the player
    // could afford it.
    if (IsVideoReplaceUpgrade) {
        isAvailable = PlayUpgradeVideo();
    } else if (Profile().CheckUpgradeRandomSoldier(false)) {
        OnUpgraded();
    } else {
        isAvailable = false;
        OnNotEnoughGold(upgardeButGo);
    }
    // Reached by all three outcomes, so a click that found too little gold is tracked as well.
    TrackPurchaseClick(TrackingEvent::BUY_SLOT_CLICK, isAvailable);
}

bool MainBottomUIPanel::PlayUpgradeVideo()
{
    return PlayRewardedVideo({.place = RewardAdsPlace::UpgradeClick,
                              .onReward = {this, &MainBottomUIPanel::OnRewardVideoUpgradeComplete},
                              .overlay = WaitingOverlay::None,
                              .shownEvent = TrackedEvent(TrackingEvent::REWARD_SHOW_UPGRADE_ARMY_IN_HOME)});
}

void MainBottomUIPanel::OnRewardVideoUpgradeComplete()
{
    // Cleared before OnUpgraded redraws the button: with the flag still set and gold short,
    // SetUpgradeButStatus would leave the video face in place.
    IsVideoReplaceUpgrade = false;
    Profile().CheckUpgradeRandomSoldier(true);
    OnUpgraded();
}

void MainBottomUIPanel::OnUpgraded()
{
    // Both draws are set up again before the buttons are redrawn, whether the upgrade was paid
    // with gold or with a video.
    Profile().RandomProfile->InitBuySoldierRandomizers();
    Profile().RandomProfile->InitUpgradeSoldierRandomizer();
    SetBtnArmyStatus();
    SetUpgradeButStatus();
}

} // namespace Pellmark
