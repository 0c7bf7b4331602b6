#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// The battle chest's button on the home screen, which shows how far the season has come.
class BattleChest : public View {
public:
    explicit BattleChest(Entity& entity);

    /// Switches the button on. It pulses until the player has opened the panel once.
    void SetInfo();
    void SetInfoHome();
    /// Pulses when the wins have just reached a tier.
    void SetInfoBattleWin();
    void SetLevelText();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void ShowProgress();
    void SetBattleWinInfoText();
    void DoScale();
    void ResetAnim();
    void Click();

    Tween scaleTween;

    Widget& bar = Root();
    Text& battleWinTxt = Find<Text>("battleWinTxt");
    Slider& sliderProgress = Find<Slider>("sliderProgress");
    Text& levelProgressTxt = Find<Text>("levelProgressTxt");
};

} // namespace Pellmark
