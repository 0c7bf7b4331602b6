/*
 * Declares the duel panel, whose widgets are looked up by name in the layout while it is
 * constructed. BaseUI drives it through the protected-style hooks OnStart, OnInAnimationStart and
 * OnOutAnimationFinish, and the reward interface through OnRewardComplete.
 */
#pragma once

#include "services/ads/RewardedVideo.h"
#include "shell/ui/BaseUI.h"

namespace Pellmark {

class PlayerItemInfo;
struct PvpResetCountDownEvent;

/// The PvP panel of duels: the player against one opponent, renewal, and the gift for five wins.
class Pvp2Panel : public BaseUI, public IMoudleRewardAds {
public:
    static constexpr std::string_view Layout = "pvp/Pvp2Panel";
    // Serves both as the divisor of the gift bar and as the cap of its text.
    static constexpr int WinsForGift = 5;

    explicit Pvp2Panel(Entity& entity);

    void OnRewardComplete() override;

private:
    void OnStart() override;
    void OnInAnimationStart() override;
    void OnOutAnimationFinish() override;

    void CheckGift();
    void StopPulse();
    void SetButtonState();
    void SetUserInfo();
    void SetOpponentInfo();
    void SetFightButState();
    void OnWinAllPlayer();
    void OnWinPlayer();
    void ShowCountDown(const PvpResetCountDownEvent& countDown);
    void FightClick();
    void ResetVideoClick();
    void GiftBoxClick();
    void OnClose();
    Routine CoShowRenewal();

    Text& countDownTxt = Find<Text>("countDownTxt");
    // Both rows are mounted in the constructor's initializer list, in this order of declaration.
    PlayerItemInfo& userItemInfo;
    PlayerItemInfo& playerItemInfo;
    Button& fightBut = Find<Button>("fightBut");
    Slider& progress = Find<Slider>("progress");
    Text& progressTxt = Find<Text>("progressTxt");
    Widget& videoBarGo = Find("videoBarGo");
    Widget& freeBarGo = Find("freeBarGo");
    Widget& countDownBar = Find("countDownBar");
    Image& giftBox = Find<Image>("giftBox");
    Widget& Effect = Find("Effect");
    // The gift box's pulse. It loops forever, so StopPulse has to end it when the panel closes or
    // the gift is taken.
    Tween tween;
};

} // namespace Pellmark
