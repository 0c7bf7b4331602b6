#pragma once

#include "shell/ui/BaseUI.h"

#include <vector>

namespace Pellmark {

class BattleChestItem;

/// The battle chest's season: its countdown, its progress and the track of rewards.
class BattleChestPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "battlechest/BattleChestPanel";

    explicit BattleChestPanel(Entity& entity);

    /// Brings the header and the claim-all button up to date.
    void SetInfo();

private:
    void OnStart() override;
    void OnInAnimationStart() override;
    void OnOutAnimationFinish() override;

    void BuildTrack();
    void FillRows();
    void OnWinsChanged();
    void ShowCountDown();
    /// The kill track's step: goes up a level if it is due, and shows the progress.
    void GetProcess();
    void ShowKillProgress();
    void ClaimAll();
    void Close();

    std::vector<BattleChestItem*> battleChestItemList;
    int ClaimCount = 0;

    Text& seasisonTxt = Find<Text>("seasisonTxt");
    Text& seasison2Txt = Find<Text>("seasison2Txt");
    Text& countDownTxt = Find<Text>("countDownTxt");
    Slider& sliderProgress = Find<Slider>("sliderProgress");
    Text& killEnemyTxtRemain = Find<Text>("killEnemyTxtRemain");
    Text& levelProcessTxt = Find<Text>("levelProcessTxt");
    ScrollView& scrollView = Find<ScrollView>("scrollView");
    Button& ClaimBut = Find<Button>("ClaimBut");
};

} // namespace Pellmark
