/*
 * Copies the state of a set of toggles onto widgets of the home and battle HUD. UpdateShowHideUI
 * applies the whole set on a click, while the event handlers apply again the part that belongs to
 * their moment. The wave bar, the battle counters and the two side columns have helpers that both
 * ways share. Listeners are added in OnStart and taken off in OnDestroy, so the two lists have to
 * match.
 */
#include "shell/devtools/InGameHackUI.h"

#include "battle/result/GameOverUIPanel.h"
#include "economy/xgold/XGoldBonus.h"
#include "shell/core/GameEvents.h"
#include "shell/home/MainBottomUIPanel.h"
#include "shell/home/MainLeftUIPanel.h"
#include "shell/home/MainRightUIPanel.h"
#include "shell/home/MainUIPanel.h"
#include "shell/ui/UIMainManager.h"

namespace Pellmark {

namespace {

/// Only made see-through: its panel listens and runs routines even while it is out of sight.
void ShowColumn(Widget& column, bool isShown)
{
    column.SetAlpha(isShown ? 1.0f : 0.0f);
}

} // namespace

InGameHackUI::InGameHackUI(Entity& entity) : View(entity)
{
    // With all switches on at the start, applying them before one has been changed hides nothing.
    for (Toggle* toggle : toggles)
        toggle->SetOn(true);
    OnClick("UpdateShowHideUI", this, &InGameHackUI::UpdateShowHideUI);
    OnClick("OnToggleAllUI", this, [this] { OnToggleAllUI(alluiToggle.IsOn()); });
}

void InGameHackUI::OnStart()
{
    EventManager& events = EventManager::Instance();
    events.AddListener<ShowRewardButGameOverPanelEvent>(this, &InGameHackUI::OnShowRewardButton);
    events.AddListener<XGoldSpinStartEvent>(this, &InGameHackUI::OnXGoldSpinStart);
    events.AddListener<StartInfoEvent>(this, &InGameHackUI::OnStartInfo);
    events.AddListener<SetGameOverInfoEvent>(this, &InGameHackUI::OnGameOverInfo);
    events.AddListener<FightClickEvent>(this, &InGameHackUI::OnFightClick);
}

void InGameHackUI::OnDestroy()
{
    // Mirrors OnStart line for line: the manager is a shared instance, so a listener added there
    // needs its removal here.
    EventManager& events = EventManager::Instance();
    events.RemoveListener<ShowRewardButGameOverPanelEvent>(this, &InGameHackUI::OnShowRewardButton);
    events.RemoveListener<XGoldSpinStartEvent>(this, &InGameHackUI::OnXGoldSpinStart);
    events.RemoveListener<StartInfoEvent>(this, &InGameHackUI::OnStartInfo);
    events.RemoveListener<SetGameOverInfoEvent>(this, &InGameHackUI::OnGameOverInfo);
    events.RemoveListener<FightClickEvent>(this, &InGameHackUI::OnFightClick);
}

void InGameHackUI::UpdateShowHideUI()
{
    MainBottomUIPanel& bottom = *Ui().MainBottomUiPanel;
    MainUIPanel& top = *Ui().mainUIPanel;
    bottom.bottomBgGo.SetActive(bottomBgToggle.IsOn());
    bottom.shopButGo.SetActive(ShopButToggle.IsOn());
    top.setttingBtn.SetActive(MenuButToggle.IsOn());
    bottom.buyArmyButGo.SetActive(buySoldierButToggle.IsOn());
    bottom.upgardeButGo.SetActive(buySlotButToggle.IsOn());
    top.retryButGo.SetActive(retryButToggle.IsOn());
    top.Find("coinBarGo").SetActive(goldBarToggle.IsOn());
    Ui().GameOverUiPanel->WatchVideoGo().SetActive(xGoldButton.IsOn());
    ShowWaveBar();
    ShowBattleCounters();
    ShowColumns();
}

void InGameHackUI::OnToggleAllUI(bool isOn)
{
    // The list holds the master toggle too, which is simply set to the value it was read with.
    for (Toggle* toggle : toggles)
        toggle->SetOn(isOn);
    UpdateShowHideUI();
}

void InGameHackUI::OnStartInfo()
{
    MainUIPanel& top = *Ui().mainUIPanel;
    ShowWaveBar();
    // The switch can hide an active button here but cannot bring up a hidden one. If Retry is off
    // at home and its switch is on, it stays off.
    if (top.retryButGo.IsActive())
        top.retryButGo.SetActive(retryButToggle.IsOn());
    if (top.setttingBtn.IsActive())
        top.setttingBtn.SetActive(MenuButToggle.IsOn());
    ShowBattleCounters();
    ShowColumns();
}

void InGameHackUI::OnFightClick()
{
    // A fight has begun, so Retry follows its switch whether or not it was showing, unlike in
    // OnStartInfo.
    Ui().mainUIPanel->retryButGo.SetActive(retryButToggle.IsOn());
    ShowBattleCounters();
}

void InGameHackUI::OnGameOverInfo()
{
    ShowWaveBar();
}

void InGameHackUI::OnShowRewardButton()
{
    Ui().GameOverUiPanel->WatchVideoGo().SetActive(xGoldButton.IsOn());
}

void InGameHackUI::ShowWaveBar()
{
    Ui().mainUIPanel->Find("waveInfoBar").SetActive(levelToggle.IsOn());
}

void InGameHackUI::ShowBattleCounters()
{
    const MainUIPanel& top = *Ui().mainUIPanel;
    // One switch governs all four widgets, so they come and go together.
    for (const std::string_view name : {"allyBar", "enemyBar", "goldInBattleBar", "versusGo"})
        top.Find(name).SetActive(inBattleGoldSoldierCount.IsOn());
}

void InGameHackUI::ShowColumns()
{
    ShowColumn(Ui().MainLeftPanel->Root(), leftHomePanelToggle.IsOn());
    ShowColumn(Ui().MainRightPanel->Root(), rightHomePanelToggle.IsOn());
}

} // namespace Pellmark
