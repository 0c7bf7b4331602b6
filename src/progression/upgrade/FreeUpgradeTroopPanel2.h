#pragma once

#include "shell/ui/BaseUI.h"

namespace Pellmark {

class FreeUpgradeCardInfo;

/// The second free-upgrade form: two soldier cards, each with a video that upgrades its kind, and the time left.
class FreeUpgradeTroopPanel2 : public BaseUI {
public:
    static constexpr std::string_view Layout = "upgrade/FreeUpgradeTroopPanel2";

    explicit FreeUpgradeTroopPanel2(Entity& entity);

    void SetCountDown(const std::string& text) { countdownTxt.SetText(text); }

private:
    void OnInAnimationStart() override;
    void OnOutAnimationFinish() override;
    void Close();

    FreeUpgradeCardInfo& firstCard;
    FreeUpgradeCardInfo& secondCard;
    Text& countdownTxt = Find<Text>("countdownTxt");
};

} // namespace Pellmark
