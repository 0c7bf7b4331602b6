#pragma once

#include "progression/talents/TalentType.h"
#include "shell/ui/BaseUI.h"

namespace Pellmark {

class TalentItem;

/// The screen of the army-wide talents, where gold or a video raises one of them at random.
class TalentPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "talents/TalentPanel";

    explicit TalentPanel(Entity& entity);

    void SetVideoButAvaiable();

private:
    void OnStart() override;
    void OnInAnimationStart() override;
    void OnInAnimationFinish() override;
    void OnOutAnimationFinish() override { HideInfoBars(); }

    void UpdateTalentByGold();
    void UpgradeTalentByVideo();
    void OnRewardComplete();
    Routine CoRoll();

    void ShowPrice();
    void CheckVideoAvaiable();
    void HideInfoBars();
    TalentItem& Tile(TalentType type) const { return *talentItemList.at(IndexOf(type)); }

    std::vector<TalentItem*> talentItemList;
    Button& goldBut = Find<Button>("goldBut");
    Text& goldTxt = Find<Text>("goldTxt");
    Button& videoBut = Find<Button>("videoBut");
    Widget& videoBar = Find("videoBar");
    Widget& countDownBar = Find("countDownBar");
    Text& countDownTxt = Find<Text>("countDownTxt");

    /// The talents whose locks come off once the panel is in.
    std::vector<TalentType> newTalents;
};

} // namespace Pellmark
