#pragma once

#include "battle/result/BattleReward.h"
#include "shell/profile/PendingRewards.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ButtonEffect.h"
#include "shell/ui/CountUp.h"

namespace Pellmark {

class ConfettiBurst;
class ResultBanner;
class XGoldBonus;

/// The result screen that closes every battle. Its reward is owed from the moment the battle is decided, together with
/// what the win moves on, grows with the reel and the video, and is granted when the screen has finished hiding.
class GameOverUIPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "result/GameOverUIPanel";

    explicit GameOverUIPanel(Entity& entity);

    /// As the battle is decided: records its result and owes its reward, with the step past a won wave, so that a game
    /// that ends before this screen opens neither loses nor repeats them.
    void RecordResultAndOweReward(bool isWin, int gold, int gem);
    /// Opens the screen.
    void SetInfo(bool isWin, int gold, int gem);

    void GetRemoteConfig();
    void Init() { SetActiveWinFx(false); }

    Button& WatchVideoGo() const { return watchVideoGo; }

    /// From a level-up until the next normal battle is left.
    bool IsLevelUp = false;

private:
    /// Only `Choosing` answers the buttons, so an opening has one video and one exit.
    enum class Stage { Closed, Spinning, Choosing, Watching, Leaving };

    void OnInAnimationStart() override;
    void OnOutAnimationFinish() override;

    void ShowRewardKinds();
    void ShowOutcome();
    Routine CoThrowConfetti();
    void SetActiveWinFx(bool isActive) { winFx.SetActive(isActive); }
    void Owe(const BattleReward& owed);
    void MultiplyReward(int factor);
    void OnSpinFinished(int multiplier);

    void WatchVideo();
    void OnRewardComplete();
    void OnSkipReward() { stage = Stage::Choosing; }

    /// False when the screen is not waiting for a choice.
    bool BeginExit();
    void OnNextClick();
    void OnNextAdvertClosed();
    void PvpClick();
    void ShopClick();
    void GoHome();

    ResultBanner& banner;
    XGoldBonus& xGoldBonus;
    const std::vector<ConfettiBurst*> confetti;
    Widget& winFx = Find("winFx");
    Widget& xGoldBar = Find("xGoldBar");
    Image& barSpinImg = Find<Image>("barSpinImg");
    Image& xgoldIcon = Find<Image>("xgoldIcon");
    Widget& GoldBar = Find("GoldBar");
    Widget& GemBar = Find("GemBar");
    CountUp goldTxt{Find<Text>("goldTxt"), Find<Text>("goldRollTxt")};
    CountUp gemTxt{Find<Text>("gemTxt"), Find<Text>("gemRollTxt")};
    Text& tipTxt = Find<Text>("tipTxt");
    Text& nextTxt = Find<Text>("nextTxt");
    Image& nextIcon = Find<Image>("nextIcon");
    Widget& barBtn1 = Find("barBtn1");
    Widget& pvpLoseBtnBar = Find("pvpLoseBtnBar");
    Button& watchVideoGo = Find<Button>("watchVideoGo");
    ButtonEffect videoButEffect{watchVideoGo};

    Stage stage = Stage::Closed;
    BattleReward reward;
    /// Owed with the reward until the campaign has moved on.
    std::optional<WonWave> wonWave;
    PendingReward pending;
    bool IsWin = false;
    bool shouldAddSkipAds = false;
};

} // namespace Pellmark
