#pragma once

#include "shell/ui/BaseUI.h"

namespace Pellmark {

class LuckySpinHomeUI;
class SuperBossUI;
class Talent;

/// The home screen's right column of feature buttons.
class MainRightUIPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "home/MainRightUIPanel";
    explicit MainRightUIPanel(Entity& entity);

    void HideUpgradeButton() { freeUpgradeBut.SetActive(false); }

    Widget& column = Find("column");
    LuckySpinHomeUI& luckySpinHomeUI;
    SuperBossUI& superBoss;

private:
    void OnInAnimationStart() override;

    Widget& freeUpgradeBut = Find("freeUpgradeBut");
    Text& upgradeTpoopCountdownTxt = Find<Text>("upgradeTpoopCountdownTxt");
    Talent& talentBut;
};

} // namespace Pellmark
