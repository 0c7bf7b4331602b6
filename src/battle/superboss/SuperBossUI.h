#pragma once

#include "battle/superboss/SuperBossData.h"
#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// The super boss's button on the home screen: it counts down to the boss's coming, and then, pulsing, to its leaving,
/// while it can be fought.
class SuperBossUI : public View {
public:
    explicit SuperBossUI(Entity& entity);

    void SetInfo(SuperBossState state);
    void SetCountDownTxt(int time);
    /// The home screen shows it, and the battle views hide it.
    void Show(bool isShown);
    void FightSuperBoss();

    bool IsShown() const { return isShown; }

private:
    /// Fades it in or out, where the home screen wants it.
    void Present(bool shown);
    void SetPulse(bool isPulsing);

    Button& bossBut = Root<Button>();
    Image& bgImg = Find<Image>("bgImg");
    Image& countDownBgImg = Find<Image>("countDownBgImg");
    Text& leaveInTxt = Find<Text>("leaveInTxt");
    Text& commingInTxt = Find<Text>("commingInTxt");
    Text& countDownTxt = Find<Text>("countDownTxt");

    SuperBossState state = SuperBossState::Off;
    bool isShown = false;
    /// Whether the home screen is up; a phase that changes during a battle must not bring the button up.
    bool isHomeView = false;
    Tween scaleTween;
};

} // namespace Pellmark
