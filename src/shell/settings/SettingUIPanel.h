#pragma once

#include "shell/ui/BaseUI.h"

namespace Pellmark {

/// The settings pop-up: sound, rating, the daily reward and, in the EEA, privacy.
class SettingUIPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "settings/SettingUIPanel";

    explicit SettingUIPanel(Entity& entity);

    /// Shows the pop-up.
    void SetInfo(bool isDailyNoti);
    /// The dot that tells of an unclaimed daily reward.
    void SetActiveNoti(bool isActive) { dailyRewardNoti.SetActive(isActive); }

private:
    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;

    void SetSoundOnOff();
    void OnSoundClick();
    void OnRateClick();
    void OnDailyClick();
    void OnPolicyClicked();

    Widget& body = Find("body");
    Widget& buttonLayout = Find("buttonLayout");
    Image& soundBg = Find<Image>("soundBg");
    Text& soundTxt = Find<Text>("soundTxt");
    Widget& soundCrossImg = Find("soundCrossImg");
    Widget& dailyRewardNoti = Find("dailyRewardNoti");
    Widget& policyButGo = Find("policyButGo");
};

} // namespace Pellmark
