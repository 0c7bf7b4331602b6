#pragma once

#include "services/ads/RewardedVideo.h"
#include "shell/ui/BaseUI.h"

#include <vector>

namespace Pellmark {

class PlayerItemInfo;
struct PvpResetCountDownEvent;

/// The PvP panel of the list: three opponents, the player's row, and renewal.
class PvpUIPanel : public BaseUI, public IMoudleRewardAds {
public:
    static constexpr std::string_view Layout = "pvp/PvpUIPanel";

    explicit PvpUIPanel(Entity& entity);

    void OnRewardComplete() override;

private:
    void OnStart() override;
    void OnInAnimationStart() override;

    void SetInfo();
    void SetUserInfo();
    void SetButtonState();
    void ShowCountDown(const PvpResetCountDownEvent& countDown);
    void ResetCountDown();
    void OnClose();
    Routine CoShowRenewal();

    Text& countdownTxt = Find<Text>("countdownTxt");
    PlayerItemInfo& userInfo;
    std::vector<PlayerItemInfo*> PlayerItemInfos;
    Widget& FreeResetBar = Find("FreeResetBar");
    Widget& VideoBar = Find("VideoBar");
    Widget& countDownBar = Find("countDownBar");
    Widget& Effect = Find("Effect");
};

/// The text of the countdown to a free renewal.
std::string FreeResetText(int seconds);

} // namespace Pellmark
