/*
 * Builds the panels under one canvas root and hands their addresses to the UI manager. The order
 * of the calls is the starting draw order, so moving a line changes what covers what. Addresses
 * are gathered in a GamePanels as the panels are made, and the manager is added once it is full.
 * The cheat screens and the ads panel are spawned on the same canvas but stay out of that record.
 */
#include "app/GameplayUi.h"

#include "battle/hud/InBattleBottomUIPanel.h"
#include "battle/hud/TextUIPanel.h"
#include "battle/pvp/Pvp2Panel.h"
#include "battle/pvp/PvpUIPanel.h"
#include "battle/result/GameOverUIPanel.h"
#include "economy/battlechest/BattleChestPanel.h"
#include "economy/daily/DailyRewardPanel.h"
#include "economy/daily/X2GoldPanel.h"
#include "economy/flychest/FlyChestPanel.h"
#include "economy/luckyspin/LuckySpinUIPanel.h"
#include "economy/secretshop/SecretShopUIPanel.h"
#include "economy/shop/ShopRewardUIPanel.h"
#include "economy/shop/ShopUIPanelV2.h"
#include "economy/shop/UpdateAllRewardPanel.h"
#include "economy/specialoffer/SpecialOfferPanel.h"
#include "engine/ui/Ui.h"
#include "platform/Device.h"
#include "progression/offers/SellSoliderPanel.h"
#include "progression/offers/UpgradeSoldierUIPanel.h"
#include "progression/recruit/CardRewarPanel.h"
#include "progression/reveal/RewardSoliderPanel.h"
#include "progression/reveal/UnlockNewSoliderPanel.h"
#include "progression/reveal/UpgradeTroopSummonPanel.h"
#include "progression/summon/SummonSpecialPanel.h"
#include "progression/talents/RerollPanel.h"
#include "progression/talents/Talent2Panel.h"
#include "progression/talents/TalentPanel.h"
#include "progression/trade/TradeSoliderPanel.h"
#include "progression/upgrade/FreeUpgradeTroopPanel.h"
#include "progression/upgrade/FreeUpgradeTroopPanel2.h"
#include "services/ads/AdsPanelUI.h"
#include "services/consent/ConsentUIPanel.h"
#include "services/rate/RatePanel.h"
#include "shell/devtools/HackCanvas.h"
#include "shell/home/BuyCardUIPanel.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/home/MainLeftUIPanel.h"
#include "shell/home/MainRightUIPanel.h"
#include "shell/home/MainUIPanel.h"
#include "shell/homescene/HomeSoldierInfoPanel.h"
#include "shell/settings/SettingUIPanel.h"
#include "shell/tutorial/TutorialController.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

// The type of the field picks the panel: T is deduced from the pointer passed in, so changing a
// field's type in GamePanels changes what is spawned here. The field keeps a plain pointer and
// does not own the panel.
template <class T>
void Make(T*& panel, Widget& canvas)
{
    panel = &Spawn<T>(canvas);
}

} // namespace

void BuildGameplayUi()
{
    // The entity of this root also carries the UIMainManager component, added at the end.
    Widget& canvas = World::Use<Canvas>().CreateRoot("UIMainManager");
    // A new panel needs its field filled before the manager is added below, since that is where
    // the record is passed on.
    GamePanels panels;

    // From back to front; a pop-up also comes to the front whenever it is shown.

    // The home screen
    Make(panels.homeSoldierInfoPanel, canvas);
    Make(panels.MainLeftPanel, canvas);
    Make(panels.MainRightPanel, canvas);
    // Made after the left and right panels, so it is drawn over both where they overlap.
    Make(panels.mainUIPanel, canvas);
    // Behind the lucky meter, which lingers as a battle begins.
    Make(panels.InBattleBottomUiPanel, canvas);
    Make(panels.MainBottomUiPanel, canvas);
    Make(panels.buyCardUIPanel, canvas);
    Make(panels.flyChestPanel, canvas);

    // Battles
    Make(panels.textUIPanel, canvas);
    Make(panels.GameOverUiPanel, canvas);

    // Army cards
    Make(panels.CardRewardPanel, canvas);
    Make(panels.unlockNewSoliderPanel, canvas);
    Make(panels.rewardSoliderPanel, canvas);
    Make(panels.upgradeTroopSummonPanel, canvas);

    // Talents
    Make(panels.talentPanel, canvas);
    Make(panels.talent2Panel, canvas);
    // Starts in front of both talent panels.
    Make(panels.rerollPanel, canvas);

    // Upgrade, trade and summon offers
    Make(panels.freeUpgradeTroopPanel, canvas);
    Make(panels.freeUpgradeTroopPanel2, canvas);
    Make(panels.tradeSoliderPanel, canvas);
    Make(panels.summonSpecialPanel, canvas);
    // Nothing opens these two.
    Make(panels.sellSoliderPanel, canvas);
    Make(panels.UpgradeSoldierPanel, canvas);

    // The shop and the special offer
    Make(panels.ShopPanelV1, canvas);
    // Names its type outright, where Make would spawn the type that the field declares. A
    // ShopUIPanelV2 pointer must still convert to the field's type.
    panels.ShopPanelV2 = &Spawn<ShopUIPanelV2>(canvas);
    // Follows both shop panels, so a reward starts out in front of the shop.
    Make(panels.ShopRewardPanel, canvas);
    Make(panels.LandlordRewardPanel, canvas);
    Make(panels.specialOfferPanel, canvas);

    // Secret shops and the battle chest
    Make(panels.secretShopUIPanel, canvas);
    Make(panels.battleChestPanel, canvas);

    // The daily reward and the lucky wheel
    Make(panels.dailyRewardPanel, canvas);
    Make(panels.x2GoldPanel, canvas);
    Make(panels.LuckySpinPanel, canvas);

    // PvP
    Make(panels.pvpUIPanel, canvas);
    Make(panels.pvp2Panel, canvas);

    // Settings and the tutorial
    Make(panels.SettingUiPanel, canvas);
    Make(panels.ratePanel, canvas);
    Make(panels.ConsentPanel, canvas);
    // In front of all the game panels above, until one of them comes forward by being shown.
    Make(panels.tutorialController, canvas);

    // The makers' tools
    if (Vantor::Platform::Device().Kind() == Vantor::Platform::PlatformKind::Editor)
        Spawn<HackCanvasButton>(canvas, Spawn<HackCanvas>(canvas));

    // Its address is not kept, so the manager cannot reach it through GamePanels. As the last
    // widget spawned here, it starts in front of the panels and the cheat screens.
    Spawn<AdsPanelUI>(canvas);

    // Last, so that it starts after all that it switches between.
    canvas.GetEntity().Add<UIMainManager>(panels);
}

} // namespace Pellmark
