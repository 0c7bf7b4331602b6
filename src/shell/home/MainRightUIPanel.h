/*
 * Declares the column's mounted features, held by reference, and the free-upgrade button with the
 * flag and texts it needs.
 */
#pragma once

#include "shell/ui/BaseUI.h"

namespace Pellmark {

// Forward declarations are enough for reference members; the source file includes the full types
// to mount them.
class LuckySpinHomeUI;
class SuperBossUI;
class Talent;

/// The home screen's right column of feature buttons.
class MainRightUIPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "home/MainRightUIPanel";
    explicit MainRightUIPanel(Entity& entity);

    // Also serves as the countdown's end callback. It clears the flag too, so later clicks open
    // nothing.
    void HideUpgradeButton();

    Widget& column = Find("column");
    LuckySpinHomeUI& luckySpinHomeUI;
    SuperBossUI& superBoss;

private:
    void OnStart() override;
    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;

    void CheckFreeUpgrade();
    void ShowFreeUpgradeTime(int seconds);
    void OnUpgradeTroopClick();

    Widget& freeUpgradeBut = Find("freeUpgradeBut");
    Text& upgradeTpoopCountdownTxt = Find<Text>("upgradeTpoopCountdownTxt");
    Talent& talentBut;

    /// The free-upgrade button is meant to show.
    bool isShowFreeUpgrade = false;
    // Empty until OnStart has localised it.
    std::string endText;
};

} // namespace Pellmark
