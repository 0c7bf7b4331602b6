#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// The home screen's button to the lucky wheel, with the time to the next free spin.
class LuckySpinHomeUI : public View {
public:
    explicit LuckySpinHomeUI(Entity& entity);

    void CheckShow();
    /// Shifts it down within its column while the upgrade button needs the room.
    void SetPosition(bool isUpgradeArmyShown);

private:
    void OnStart() override;
    static void MarkSecretShopsOpened();
    void ShowCountDown(int seconds);
    void ShowFree();
    void OnClicked();

    Text& countDownTxt = Find<Text>("countDownTxt");
    Widget& noti = Find("noti");
    Widget& tutObject = Find("tutObject");
};

} // namespace Pellmark
