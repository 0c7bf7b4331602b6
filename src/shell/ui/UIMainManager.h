#pragma once

#include "framework/singleton/Singleton.h"
#include "shell/core/Prelude.h"

#include <deque>
#include <vector>

namespace Vantor::Engine {
class Panel;
class Widget;
} // namespace Vantor::Engine

namespace Pellmark {

class BaseUI;
class BattleChestPanel;
class BuyCardUIPanel;
class CardRewarPanel;
class ConsentUIPanel;
class DailyRewardPanel;
class FlyChestPanel;
class FreeUpgradeTroopPanel;
class FreeUpgradeTroopPanel2;
class GameOverUIPanel;
class HomeSoldierInfoPanel;
class InBattleBottomUIPanel;
class LuckySpinUIPanel;
class MainBottomUIPanel;
class MainLeftUIPanel;
class MainRightUIPanel;
class MainUIPanel;
class Pvp2Panel;
class PvpUIPanel;
class RatePanel;
class RerollPanel;
class RewardSoliderPanel;
class ScreenOverlays;
class SecretShopUIPanel;
class SellSoliderPanel;
class SettingUIPanel;
class ShopRewardUIPanel;
class ShopUIPanel;
class SpecialOfferPanel;
class SummonSpecialPanel;
class Talent2Panel;
class TalentPanel;
class TextUIPanel;
class TradeSoliderPanel;
class TutorialController;
class UnlockNewSoliderPanel;
class UpdateAllRewardPanel;
class UpgradeSoldierUIPanel;
class UpgradeTroopSummonPanel;
class X2GoldPanel;

/// Every panel of the gameplay scene. The scene's assembly makes them, and they live as long as it does.
struct GamePanels {
    // The home screen
    HomeSoldierInfoPanel* homeSoldierInfoPanel = nullptr;
    MainUIPanel* mainUIPanel = nullptr;
    MainLeftUIPanel* MainLeftPanel = nullptr;
    MainRightUIPanel* MainRightPanel = nullptr;
    MainBottomUIPanel* MainBottomUiPanel = nullptr;
    BuyCardUIPanel* buyCardUIPanel = nullptr;

    // Battles
    InBattleBottomUIPanel* InBattleBottomUiPanel = nullptr;
    TextUIPanel* textUIPanel = nullptr;
    GameOverUIPanel* GameOverUiPanel = nullptr;
    PvpUIPanel* pvpUIPanel = nullptr;
    Pvp2Panel* pvp2Panel = nullptr;

    // Growing the army
    CardRewarPanel* CardRewardPanel = nullptr;
    UnlockNewSoliderPanel* unlockNewSoliderPanel = nullptr;
    TalentPanel* talentPanel = nullptr;
    Talent2Panel* talent2Panel = nullptr;
    RerollPanel* rerollPanel = nullptr;
    FreeUpgradeTroopPanel* freeUpgradeTroopPanel = nullptr;
    FreeUpgradeTroopPanel2* freeUpgradeTroopPanel2 = nullptr;
    TradeSoliderPanel* tradeSoliderPanel = nullptr;
    SummonSpecialPanel* summonSpecialPanel = nullptr;
    RewardSoliderPanel* rewardSoliderPanel = nullptr;
    UpgradeTroopSummonPanel* upgradeTroopSummonPanel = nullptr;
    UpgradeSoldierUIPanel* UpgradeSoldierPanel = nullptr;
    SellSoliderPanel* sellSoliderPanel = nullptr;

    // Shops and rewards
    ShopUIPanel* ShopPanelV1 = nullptr;
    ShopUIPanel* ShopPanelV2 = nullptr;
    /// Whichever of the two the remote values choose.
    ShopUIPanel* ShopPanel = nullptr;
    ShopRewardUIPanel* ShopRewardPanel = nullptr;
    UpdateAllRewardPanel* LandlordRewardPanel = nullptr;
    SpecialOfferPanel* specialOfferPanel = nullptr;
    SecretShopUIPanel* secretShopUIPanel = nullptr;
    BattleChestPanel* battleChestPanel = nullptr;
    FlyChestPanel* flyChestPanel = nullptr;
    DailyRewardPanel* dailyRewardPanel = nullptr;
    X2GoldPanel* x2GoldPanel = nullptr;
    LuckySpinUIPanel* LuckySpinPanel = nullptr;

    // Everything else
    SettingUIPanel* SettingUiPanel = nullptr;
    RatePanel* ratePanel = nullptr;
    ConsentUIPanel* ConsentPanel = nullptr;
    TutorialController* tutorialController = nullptr;
};

/// Switches the screen between home and battle, shows queued pop-ups one after another, and flies currency to the
/// counters.
class UIMainManager : public Singleton<UIMainManager>, public GamePanels {
public:
    /// The manager sits on the canvas root that holds the panels.
    UIMainManager(Entity& entity, const GamePanels& panels);

    /// Callers that come home from a battle follow this with GetQueue.
    void SetHomeUI();
    void SetInBattleUI();
    /// Also the view of the super-boss fight.
    void SetPvpBattleUI(int allyCount, int enemyCount);
    void StopLuckyArrow();

    /// Shows nothing by itself, and ignores a pop-up that is already queued.
    void AddQueuePopup(BaseUI& popup);
    void RemoveQueuePopup(BaseUI& popup);
    /// Shows the pop-up that has waited longest; with none left, offers the flying chest. It answers at the end of the
    /// step, and only at home with nothing over the home screen: while any pop-up or panel is up or on its way,
    /// however it was opened, the ask waits, and is answered once the last has gone, however it went. Away from home
    /// the ask is dropped. The result screen of a campaign battle and Retry ask again on the way home; a PvP or
    /// super-boss result does not, and what is queued then waits for the next ask.
    void GetQueue();
    /// For a pop-up that comes by itself rather than after a battle: it opens at once, or, while another pop-up or
    /// panel is up or on its way, at home before everything queued once that has gone. It answers no ask: one that
    /// waited for it is answered once it has gone too.
    void ShowNowOrNext(BaseUI& popup);
    /// For a pop-up that follows another after a pause: a pop-up is on its way until `open` has run.
    void OpenAfter(float seconds, Callback<> open);
    /// The one flag of that pause, which everything it holds reads: the clear shield that takes every tap meanwhile,
    /// the queue and the pop-ups that come by themselves, which wait, and `BattleController::CanStartBattle`, which
    /// every way into a battle asks. Opened over a panel or a battle, the pop-up would lie over it.
    bool IsPopupOnItsWay() const { return popupsOnTheirWay > 0; }
    bool HasQueuedPopups() const { return !QueuePopup.empty() || !waitingPopups.empty(); }

    void CheckFlyChest();
    void CheckShowUpgradeSolierAndTradeSolider();
    void CheckShowSummonSpecial();

    /// For an amount already granted without its event: the counter catches up as the particles arrive.
    void PlayGoldEffect(Widget& startPosition, int amount = 20, int range = 60);
    void PlayGemEffect(Widget& startPosition, int amount = 20, int range = 60);

    void ShowLoading();
    /// Blacks the world out while no map is loaded.
    void SetDefaultBgChangeScene();
    void HideLoading();

private:
    void OnStart() override;
    void OnLateUpdate(float dt) override;
    void OnRemoteConfigFetched();
    void LeaveHomeView();
    Routine CoCheckTutorial();

    /// Gathers the panels under `entity` that come to the front when shown: every pop-up, the shop, the cheat screen.
    void FindCovers(Entity& entity);
    /// One of them, other than `except`, is on the screen, or a pop-up is on its way.
    bool IsCovered(const Panel* except = nullptr) const;
    void AnswerAsk();
    /// Counts a pop-up onto or off its way, and raises or lowers the shield to match.
    void CountPopupOnItsWay(int change);

    ScreenOverlays& overlays;

    std::deque<BaseUI*> QueuePopup;
    /// Pop-ups that came by themselves while something was up, in the order they came.
    std::deque<BaseUI*> waitingPopups;
    /// The panels that lie over the home and battle views when shown. The views themselves, the tutorial's guide and
    /// the loading screen stay where they are, and are not among them.
    std::vector<const Panel*> covers;
    int popupsOnTheirWay = 0;
    /// The queue was asked, and has not answered yet.
    bool isAsked = false;
    /// The first switch to the home view is still to come.
    bool isInit = true;
};

inline UIMainManager& Ui()
{
    return *UIMainManager::Instance;
}

} // namespace Pellmark
