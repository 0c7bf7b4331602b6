/*
 * Declares a view that binds thirteen toggles by name and carries their state to the panels of the
 * HUD. The public methods act on the whole set, and the private handlers answer game events with a
 * part of it. The toggles are found while the object is being built, so the constructor body can
 * already use them.
 */
#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

#include <array>

namespace Pellmark {

/// Switches pieces of the HUD off and on, for clean recordings. The battle's own updates would bring some back,
/// so the screen applies the switches again whenever the HUD is set up.
class InGameHackUI : public View {
public:
    explicit InGameHackUI(Entity& entity);

    // Sets each governed widget to its switch in both directions, so it can show as well as hide.
    void UpdateShowHideUI();
    void OnToggleAllUI(bool isOn);

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnStartInfo();
    void OnFightClick();
    void OnGameOverInfo();
    void OnShowRewardButton();
    void OnXGoldSpinStart() {}

    void ShowWaveBar();
    void ShowBattleCounters();
    void ShowColumns();

    Toggle& alluiToggle = Find<Toggle>("alluiToggle");
    Toggle& levelToggle = Find<Toggle>("levelToggle");
    Toggle& buySoldierButToggle = Find<Toggle>("buySoldierButToggle");
    Toggle& buySlotButToggle = Find<Toggle>("buySlotButToggle");
    Toggle& retryButToggle = Find<Toggle>("retryButToggle");
    Toggle& xGoldButton = Find<Toggle>("xGoldButton");
    Toggle& MenuButToggle = Find<Toggle>("MenuButToggle");
    Toggle& ShopButToggle = Find<Toggle>("ShopButToggle");
    Toggle& bottomBgToggle = Find<Toggle>("bottomBgToggle");
    Toggle& goldBarToggle = Find<Toggle>("goldBarToggle");
    Toggle& inBattleGoldSoldierCount = Find<Toggle>("inBattleGoldSoldierCount");
    Toggle& leftHomePanelToggle = Find<Toggle>("leftHomePanelToggle");
    Toggle& rightHomePanelToggle = Find<Toggle>("rightHomePanelToggle");
    // Has to stay below the toggles: members are initialised in the order of declaration, and
    // these addresses come from references that must be bound first. A new toggle needs an entry
    // here and a larger size; a size of 14 with 13 entries would leave a null pointer at the end,
    // which the loops would then follow.
    const std::array<Toggle*, 13> toggles{&alluiToggle,
                                          &levelToggle,
                                          &buySoldierButToggle,
                                          &buySlotButToggle,
                                          &retryButToggle,
                                          &xGoldButton,
                                          &MenuButToggle,
                                          &ShopButToggle,
                                          &bottomBgToggle,
                                          &goldBarToggle,
                                          &inBattleGoldSoldierCount,
                                          &leftHomePanelToggle,
                                          &rightHomePanelToggle};
};

} // namespace Pellmark
