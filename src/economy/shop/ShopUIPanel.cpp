/*
 * Builds the shop from the catalogue at start, refreshes it at each opening and grants what the
 * player takes. An opening recalculates the free gold, the gold texts and which groups are
 * visible. GrantPackage looks an id up among the combos, gold packs and gem packs, and falls back
 * on the item's name. The home panels are hidden while the shop is open; closing it brings them
 * back and plays the effects collected in pendingEffectSoldiers. A watched free-gold video locks
 * its button until a countdown ends.
 */
#include "economy/shop/ShopUIPanel.h"

#include "battle/hud/WaveBar.h"
#include "economy/gemtroops/GemTroopUI.h"
#include "economy/secretshop/ShopSecretTroop.h"
#include "economy/shop/ShopConfigData.h"
#include "economy/shop/ShopItems.h"
#include "economy/shop/ShopPackages.h"
#include "economy/shop/ShopRewardUIPanel.h"
#include "economy/shop/UpdateAllRewardPanel.h"
#include "framework/utils/TimeUtils.h"
#include "platform/Adverts.h"
#include "services/ads/RewardedVideo.h"
#include "shell/audio/SoundController.h"
#include "shell/core/GameManager.h"
#include "shell/data/RemoteValues.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/home/MainLeftUIPanel.h"
#include "shell/home/MainRightUIPanel.h"
#include "shell/home/MainUIPanel.h"
#include "shell/homescene/HomeController.h"
#include "shell/homescene/HomeSoldierInfoPanel.h"
#include "shell/homescene/HomeSoldierPlayEffectEvent.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

constexpr float GlideSeconds = 0.5f;

/// The layout's mark for each ShopPositionType.
constexpr std::array SectionMarks{"startPos", "landlordPos", "coinPos", "gemPos", "gemTroopPos"};

/// What the open shop covers, and so need not be drawn.
std::array<BaseUI*, 4> HomePanels()
{
    // Hiding and showing both go through this list, so a panel added here is handled by both.
    return {Ui().homeSoldierInfoPanel, Ui().MainBottomUiPanel, Ui().MainLeftPanel, Ui().MainRightPanel};
}

} // namespace

ShopUIPanel::ShopUIPanel(Entity& entity)
    : BaseUI(entity), gemTroopUI(Mount<GemTroopUI>("GemTroopUI")), fullSlotItem(Mount<GoldIapUIItem>("fullSlotItem")),
      doubleDamgeItem(Mount<GoldIapUIItem>("doubleDamgeItem"))
{
    Mount<ShopSecretTroop>("ShopSecretTroop");
    OnClick("WatchVideoForGold", this, &ShopUIPanel::WatchVideoForGold);
    OnClick("CloseUIElement", [this] {
        PlayClick();
        CloseUIElement();
    });
    goldCountDown.TimeUpdateCallback.Add(this, [this](int seconds) {
        goldcountDownTxt.SetText(Localize("T_NextIn") + " " + TimeUtils::FormatTime(seconds));
    });
    // The end of the countdown is what frees the button, so whoever locks it has to launch the
    // countdown too.
    goldCountDown.TerminateCallback.Add(this, [this] { SetGoldLocked(false); });
}

void ShopUIPanel::OnStart()
{
    SetInfo();
    if (Remote().isShowBanner) {
        Widget& sheet = Find("sheet");
        Insets margins = sheet.Margins();
        // Only the bottom margin changes, which leaves room for the banner under the list.
        margins.bottom = Platform::AdvertService::BannerHeight;
        sheet.SetMargins(margins);
    }
}

void ShopUIPanel::SetInfo()
{
    const ShopConfigData& catalogue = *Manager().ShopData;
    for (const IapPackageInfo& package : catalogue.packageList)
        packageItemList.push_back(&Spawn<IapPackageUIItem>(Find("packageLayoutGroup"), package));
    for (const GoldIapPackageInfo& pack : catalogue.goldPackList)
        goldpackItemList.push_back(&AddPack("shop/GoldPack", "goldPackGo", pack));
    // The gem tiles are not kept in a list, because their amount is the catalogue's and needs no
    // update when the shop opens.
    for (const GoldIapPackageInfo& pack : catalogue.gemPackList)
        AddPack("shop/GemPack", "gemPackLayout", pack);
    fullSlotItem.SetInfo(catalogue.fullSlotPackinfo);
    doubleDamgeItem.SetInfo(catalogue.doubleDamageInfo);
}

GoldIapUIItem& ShopUIPanel::AddPack(std::string_view layout, std::string_view group, const GoldIapPackageInfo& pack)
{
    auto& item = SpawnFrom<GoldIapUIItem>(layout, Find(group));
    item.SetInfo(pack);
    return item;
}

void ShopUIPanel::ShowOfferedPackages()
{
    for (const std::string_view group : {"packageGo", "singleItemsGo", "goldPackGo", "gemPackGo"})
        Find(group).SetActive(ShopPackages::AreOffered());
    doubleDamgeItem.SetActive(!Profile().IsDoubleDamage);
    for (IapPackageUIItem* row : packageItemList) {
        row->UpdateCardIcon();
        row->SetTextGoldInPack();
    }
    for (GoldIapUIItem* tile : goldpackItemList)
        tile->SetGoldTextInPack();
}

Widget& ShopUIPanel::GetBuyNormalTroopRect() const
{
    return gemTroopUI.NormalCardRect();
}

// Opening and closing

void ShopUIPanel::Show(ShopPositionType position)
{
    // Showing comes first, since it decides which rows take up room.
    Show();
    ScrollTo(position);
}

float ShopUIPanel::OffsetOf(ShopPositionType position)
{
    // The enum value is the index of the mark: Gem is 3 and gives gemPos. The offset is measured
    // in the current list, so that list has to be the one which holds the mark.
    return CurrentList().OffsetOf(Find(SectionMarks.at(IndexOf(position))));
}

void ShopUIPanel::ScrollTo(ShopPositionType position)
{
    CurrentList().SetOffset(OffsetOf(position));
}

void ShopUIPanel::SetBuyGemPosition()
{
    // Glides there over GlideSeconds, whereas ScrollTo sets the offset directly.
    scrollview.ScrollTo(OffsetOf(ShopPositionType::Gem), GlideSeconds);
}

void ShopUIPanel::OnInAnimationStart()
{
    // The amount is fixed here for the whole visit. The text and the video's reward both use
    // curRewardGold, so the player gets the sum that was shown even if the wave's worth changes
    // meanwhile.
    curRewardGold = ShopPackages::FreeGold();
    rewardGoldTxt.SetNumber(curRewardGold);
    ShowOfferedPackages();
    // The effects of the last visit were raised when it closed, and without this they would play
    // again. A type added before the opening is dropped as well, so types have to be added while
    // the shop is open.
    pendingEffectSoldiers.clear();
}

void ShopUIPanel::OnInAnimationFinish()
{
    // Home is hidden only now, since it can still be seen while the shop moves in. For the same
    // reason OnOutAnimationStart brings it back before the shop moves out.
    HomeController::Instance->HideHomeEnvironment();
    for (BaseUI* panel : HomePanels())
        panel->UiElement().HideInstantly();
    // On a tablet it would peep over the awning.
    Ui().mainUIPanel->waveBar.Root().SetAlpha(0);
}

void ShopUIPanel::OnOutAnimationStart()
{
    HomeController::Instance->ShowHomeEnvironments();
    for (BaseUI* panel : HomePanels())
        panel->UiElement().ShowInstantly();
    Ui().mainUIPanel->waveBar.Root().SetAlpha(1);
    // The home scene has to be back before these events, which play their effects in it.
    for (const SoldierType type : pendingEffectSoldiers)
        EventManager::Instance().Raise(HomeSoldierPlayEffectEvent{.soldierType = type});
}

void ShopUIPanel::OnOutAnimationFinish()
{
    Ui().GetQueue();
}

// Packages

void ShopUIPanel::GrantPackage(std::string_view packageId, std::string_view name)
{
    const ShopConfigData& catalogue = *Manager().ShopData;
    // The lists are searched in turn and the first one that knows the id wins, so an id should
    // stand in one list only.
    if (const IapPackageInfo* combo = catalogue.GetPackageInfoById(packageId)) {
        ClaimRewards(*combo);
    } else if (const GoldIapPackageInfo* gold = catalogue.GetGoldPackageInfoById(packageId)) {
        Profile().AddGoldNoEvent(ShopPackages::GoldOf(*gold));
        Ui().ShopRewardPanel->SetInfoGoldPack(*gold, IapPackageType::GoldPack);
    } else if (const GoldIapPackageInfo* gems = catalogue.GetGemPackageInfoById(packageId)) {
        // In a gem pack the gold field holds the number of gems.
        Profile().AddGemNoEvent(gems->gold);
        Ui().ShopRewardPanel->SetInfoGoldPack(*gems, IapPackageType::GemPack);
    } else {
        GrantItem(name);
    }
}

void ShopUIPanel::GrantItem(std::string_view name)
{
    if (name == ShopConfigData::UpgradeAllName) {
        Ui().LandlordRewardPanel->SetInfo(name);
        // The upgraded types are queued, as home is hidden behind the shop for now; their effects
        // play when it closes.
        for (const SoldierType upgraded : Profile().UpgradeAll())
            AddPendingEffectSoldier(upgraded);
    } else if (name == ShopConfigData::DoubleDamageName) {
        Ui().LandlordRewardPanel->SetInfo(name);
        Profile().SetDoubleDamage();
    }
    // Soldier levels or IsDoubleDamage may just have changed, so the card icons are updated and
    // the double-damage tile disappears without waiting for the next opening.
    ShowOfferedPackages();
}

void ShopUIPanel::ClaimRewards(const IapPackageInfo& package)
{
    // GoldOf runs once for the pop-up and once for the grant. Nothing in between may change
    // BuyArmyCount, or the gold shown could differ from the gold granted.
    Ui().ShopRewardPanel->SetInfo(package);
    ShopPackages::GrantCombo(package);
    Ui().MainBottomUiPanel->SetBtnArmyStatus();
}

// Free gold

void ShopUIPanel::WatchVideoForGold()
{
    PlayClick();
    // This only starts the video. The gold and the lock come with onReward, so a video that brings
    // no reward leaves the button free.
    PlayRewardedVideo({.place = RewardAdsPlace::ShopFreeGold,
                       .onReward = {this, &ShopUIPanel::OnGoldVideoWatched},
                       .shownEvent = TrackedEvent(TrackingEvent::REWARD_FREE_SHOP_GOLD,
                                                  {{TrackingParameter::Wave, Profile().WaveCount}}),
                       .inEditor = InEditor::RewardOnly});
}

void ShopUIPanel::OnGoldVideoWatched()
{
    Profile().AddGoldNoEvent(curRewardGold);
    Ui().MainBottomUiPanel->SetBtnArmyStatus();
    SetGoldLocked(true);
    // The same countdown object serves each video, so its duration is set anew before every
    // launch.
    goldCountDown.SetInfo(Manager().ShopData->goldCooldownTime, 0);
    Manager().processManager.LaunchProcess(goldCountDown);
    Ui().PlayGoldEffect(goldIconPos);
}

void ShopUIPanel::SetGoldLocked(bool isLocked)
{
    buyGoldButGo.SetInteractable(!isLocked);
    goldcountDownGo.SetActive(isLocked);
}

} // namespace Pellmark
