#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// The settings button of the top bar. On Android outside the EEA it slides out a bar of three buttons, and
/// everywhere else it opens the settings pop-up.
class Setting : public View {
public:
    explicit Setting(Entity& entity);

    /// Decides whether sound is on, and applies that.
    void GetRemoteConfig();
    /// Applies the sound state that was last decided, in this run or an earlier one.
    void RestoreSoundState();

    void DoOut();
    /// Leaves the bar marked as open, if it was.
    void DoIn();

    /// The dot that tells of an unclaimed daily reward.
    void SetActiveNoti(bool isActive);
    void SetSoundOnOff();

    bool IsOnSound = false;

private:
    void SettingClick();
    void VolumeClick();
    void RateClick();
    void DailyClick();

    void ApplySoundState(bool isOn);
    Tween SlideBarTo(float width);
    void OnBarExpanded();

    Widget& notiDaily = Find("notiDaily");
    Widget& notiSetting = Find("notiSetting");
    /// The slash over the sound button.
    Widget& gachCheo = Find("gachCheo");
    Widget& settingBarRect = Find("settingBarRect");
    const float largSize = Find("barButtons").Size().x;

    bool IsOpen = false;
};

} // namespace Pellmark
