#pragma once

#include "shell/profile/PendingRewards.h"
#include "shell/ui/BaseUI.h"

namespace Pellmark {

class CardUIItem;
class ConfettiBurst;
class LuckySpinWheel;

/// The lucky wheel's pop-up. Gold is paid when the wheel stops, and troops when the pop-up has closed.
class LuckySpinUIPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "rewards/LuckySpinUIPanel";

    explicit LuckySpinUIPanel(Entity& entity);

    /// Turns the wheel to any slot, for nothing.
    void TestSpin();
    static void CancelCoolDown();

private:
    void OnSpinClick();
    void OnRewardCompleted();
    void OnRewardSkiped();
    void StartSpin(bool isVideoSpin);
    void OnWheelStopped(int slot);
    void ClaimTroops(Troops troops);
    void CloseRewardPanel();

    void SetBusy(bool isNowBusy);
    void ShowState();
    void ShowCountDown(int seconds);

    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;
    void OnOutAnimationFinish() override;

    LuckySpinWheel& luckyWheel;
    CardUIItem& cardItem;
    ConfettiBurst& confetti;
    Text& nextFreeCountDownTxt = Find<Text>("nextFreeCountDownTxt");
    Widget& coolDownGo = Find("coolDownGo");
    Button& spinBut = Find<Button>("spinBut");
    Button& backBut = Find<Button>("backBut");
    Widget& freeTxt = Find("freeTxt");
    Widget& videoTxt = Find("videoTxt");
    Panel& rewardPanel = Find<Panel>("rewardPanel");
    Widget& centerRect = Find("centerRect");
    Widget& glowTrans = Find("glowTrans");
    Widget& lightTrans = Find("lightTrans");

    /// From the tap on the spin button until the wheel stops or the video is skipped.
    bool isBusy = false;
    /// What the turning wheel will stop on.
    PendingReward comingPrize;
    /// All the troops won since the pop-up opened.
    PendingReward wonTroops;
};

} // namespace Pellmark
