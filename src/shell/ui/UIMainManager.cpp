#include "shell/ui/UIMainManager.h"

#include "battle/hud/InBattleBottomUIPanel.h"
#include "battle/hud/LuckyBar.h"
#include "battle/hud/TextUIPanel.h"
#include "battle/result/GameOverUIPanel.h"
#include "economy/flychest/FlyChestPanel.h"
#include "economy/secretshop/SecretShop2.h"
#include "engine/core/Random.h"
#include "progression/recruit/CardRewarPanel.h"
#include "progression/summon/CheckWaveProfile.h"
#include "progression/summon/SummonSpecialPanel.h"
#include "progression/talents/Talent2Panel.h"
#include "progression/trade/TradeSoliderPanel.h"
#include "shell/core/GameController.h"
#include "shell/core/GameEvents.h"
#include "shell/data/RemoteConfigManager.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/home/MainLeftUIPanel.h"
#include "shell/home/MainRightUIPanel.h"
#include "shell/home/MainUIPanel.h"
#include "shell/homescene/HomeSoldierInfoPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/settings/Setting.h"
#include "shell/tutorial/TutorialController.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ScreenOverlays.h"

#include <algorithm>
#include <utility>

namespace Pellmark {

namespace {

/// How long flying currency takes to reach its counter.
constexpr float FlightSeconds = 1;
/// How long the stopped lucky meter stays on view in a battle.
constexpr float LuckyBarLingerSeconds = 0.9f;

} // namespace

UIMainManager::UIMainManager(Entity& entity, const GamePanels& panels)
    : Singleton(entity), GamePanels(panels), overlays(Spawn<ScreenOverlays>(entity))
{
}

void UIMainManager::OnStart()
{
    FindCovers(GetEntity());
    OnRemoteConfigFetched();
    EventManager::Instance().AddListener<RemoteConfigFetched>(this, &UIMainManager::OnRemoteConfigFetched);
    SetHomeUI();
}

void UIMainManager::OnRemoteConfigFetched()
{
    mainUIPanel->setting.GetRemoteConfig();
    GameOverUiPanel->GetRemoteConfig();
    GameOverUiPanel->Init();
    CardRewardPanel->SetVideoColorBut(Remote().videoButtonColor);
    ShopPanel = Remote().shopType == 2 ? ShopPanelV2 : ShopPanelV1;
}

void UIMainManager::SetHomeUI()
{
    mainUIPanel->StartInfo();
    homeSoldierInfoPanel->UiElement().ShowInstantly();
    MainLeftPanel->SetInfo();
    MainRightPanel->Show();
    MainBottomUiPanel->SetInfoUpgradeBut();
    homeSoldierInfoPanel->DoPendingAction();
    // At start-up the tutorial checks by itself; queued pop-ups let it check when the last has gone.
    const bool isFirstSwitch = std::exchange(isInit, false);
    if (!isFirstSwitch && !HasQueuedPopups())
        StartRoutine(CoCheckTutorial());
    EventManager::Instance().Raise(StartInfoEvent{});
}

Routine UIMainManager::CoCheckTutorial()
{
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    tutorialController->CheckStartTutorial();
}

void UIMainManager::SetInBattleUI()
{
    flyChestPanel->CompleteMovePath();
    LeaveHomeView();
    mainUIPanel->SetInBattleView();
}

void UIMainManager::SetPvpBattleUI(int allyCount, int enemyCount)
{
    MainBottomUiPanel->luckyBar.luckyArrow.luckyType = LuckyType::Normal;
    LeaveHomeView();
    mainUIPanel->SetPvpInBattleView(allyCount, enemyCount);
}

void UIMainManager::LeaveHomeView()
{
    MainLeftPanel->secretShop2.SetActiveBar(false);
    MainLeftPanel->Hide();
    MainRightPanel->Hide();
    MainBottomUiPanel->Hide();
    InBattleBottomUiPanel->SetInfo();
    homeSoldierInfoPanel->UiElement().HideInstantly();
    talent2Panel->IsInBattle = true;

    LuckyBar& luckyBar = MainBottomUiPanel->luckyBar;
    // After a quick Retry the meter is already running again, and stays.
    After(LuckyBarLingerSeconds, {&luckyBar, [&luckyBar] { luckyBar.SetActive(!luckyBar.luckyArrow.IsStop); }});
    textUIPanel->SetTextAnim(luckyBar.luckyArrow.luckyType);
}

void UIMainManager::StopLuckyArrow()
{
    LuckyArrow& arrow = MainBottomUiPanel->luckyBar.luckyArrow;
    arrow.IsStop = true;
    arrow.SetLuckyType();
}

void UIMainManager::AddQueuePopup(BaseUI& popup)
{
    if (std::ranges::count(QueuePopup, &popup) == 0)
        QueuePopup.push_back(&popup);
}

void UIMainManager::RemoveQueuePopup(BaseUI& popup)
{
    std::erase(QueuePopup, &popup);
    std::erase(waitingPopups, &popup);
}

void UIMainManager::GetQueue()
{
    // Answered once the screen has settled: a panel shown again during its hide ends that hide first, and its hooks
    // would otherwise find the screen clear for a moment.
    isAsked = true;
}

void UIMainManager::ShowNowOrNext(BaseUI& popup)
{
    RemoveQueuePopup(popup);
    if (IsCovered(&popup.UiElement())) {
        waitingPopups.push_back(&popup);
        return;
    }
    popup.Show();
}

void UIMainManager::OpenAfter(float seconds, Callback<> open)
{
    CountPopupOnItsWay(1);
    After(seconds, {this, [this, open = std::move(open)] {
                        CountPopupOnItsWay(-1);
                        open();
                    }});
}

void UIMainManager::CountPopupOnItsWay(int change)
{
    popupsOnTheirWay += change;
    overlays.TapShield.SetActive(IsPopupOnItsWay());
}

void UIMainManager::OnLateUpdate(float)
{
    // Looking at the screen rather than waiting for a signal: a panel hidden at once sends none.
    if ((!isAsked && waitingPopups.empty()) || IsCovered())
        return;
    if (!Controller().IsAtHome()) {
        isAsked = false;
        return;
    }
    if (!waitingPopups.empty()) {
        BaseUI& next = *waitingPopups.front();
        waitingPopups.pop_front();
        next.Show();
        return;
    }
    isAsked = false;
    AnswerAsk();
}

void UIMainManager::AnswerAsk()
{
    if (QueuePopup.empty()) {
        CheckFlyChest();
        // Pop-ups that greeted the player at home held the tutorial back until now.
        StartRoutine(CoCheckTutorial());
        return;
    }
    BaseUI& next = *QueuePopup.front();
    QueuePopup.pop_front();
    next.Show();
}

void UIMainManager::FindCovers(Entity& entity)
{
    for (Entity* child : entity.Children()) {
        if (const Panel* panel = child->Find<Panel>(); panel && panel->ComesToFront())
            covers.push_back(panel);
        FindCovers(*child);
    }
}

bool UIMainManager::IsCovered(const Panel* except) const
{
    // Until its hide has ended: the next one would otherwise open as it fades, and its own ask would open a third.
    const auto isUp = [except](const Panel* panel) {
        if (panel == except || panel->IsFullyHidden() || !panel->GetEntity().IsActiveInTree())
            return false;
        // A pop-up inside another is gone with it, whatever its own state.
        for (const Entity* outer = panel->GetEntity().Parent(); outer; outer = outer->Parent()) {
            if (const Panel* holder = outer->Find<Panel>(); holder && holder->IsFullyHidden())
                return false;
        }
        return true;
    };
    return IsPopupOnItsWay() || std::ranges::any_of(covers, isUp);
}

void UIMainManager::CheckFlyChest()
{
    FlyChestController& chests = *Controller().flyChestController;
    if (chests.GetFlyChestUnlock() && (!chests.CheckFirstShow() || chests.CheckShow()))
        flyChestPanel->ShowFlyChest();
}

void UIMainManager::CheckShowUpgradeSolierAndTradeSolider()
{
    tradeSoliderPanel->CheckShowTradePanel();
}

void UIMainManager::CheckShowSummonSpecial()
{
    CheckWaveProfile& counters = *Profile().checkWaveProfile;
    if (!counters.Check())
        return;
    counters.ResetCountWinLose();
    summonSpecialPanel->SetInfo(Random::Rules().Value() < 0.5f);
}

void UIMainManager::PlayGoldEffect(Widget& startPosition, int amount, int range)
{
    overlays.GoldBustAttractor.Play(startPosition, mainUIPanel->goldIconTrans, amount, static_cast<float>(range));
    After(FlightSeconds, {&Profile(), &PlayerProfile::RaiseGoldEvent});
}

void UIMainManager::PlayGemEffect(Widget& startPosition, int amount, int range)
{
    overlays.GemBustAttractor.Play(startPosition, mainUIPanel->gemIconTrans, amount, static_cast<float>(range));
    After(FlightSeconds, {&Profile(), &PlayerProfile::RaiseGemEvent});
}

void UIMainManager::ShowLoading()
{
    overlays.LoadingPanel.Show();
}

void UIMainManager::SetDefaultBgChangeScene()
{
    overlays.BgChangeScene.SetActive(true);
}

void UIMainManager::HideLoading()
{
    overlays.LoadingPanel.Hide();
    overlays.BgChangeScene.SetActive(false);
}

} // namespace Pellmark
