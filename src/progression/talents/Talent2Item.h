#pragma once

#include "engine/ui/Ui.h"
#include "progression/talents/TalentType.h"
#include "shell/data/SoldierType.h"

namespace Pellmark {

/// What a row's button offers.
enum class UpdateButtonState : std::uint8_t { UpdateGold, UpdateVideo, NoUpdate };

/// The row of one kind's own talents. Short of gold it offers one video, until the next battle.
class Talent2Item : public View {
public:
    explicit Talent2Item(Entity& entity);

    void SetInfo(int rowIndex);
    void CheckUnlock();
    void SetSoliderSprite();
    void CheckAnimationStart();
    /// Shows the upgrade of that stat that the row has just been given.
    void UpdateTalentData(UpdateTalentType stat);

private:
    void UpgradeClick();
    void UpgradeByGold();
    void OnRewardComplete();
    void OpenReroll();

    void SetButtonState();
    void FollowBalance();
    void SetState(UpdateButtonState state);
    void ShowProgress();

    Image& soliderImg = Find<Image>("soliderImg");
    Widget& lockImgGo = Find("lockImgGo");
    Text& levelUnlockTxt = Find<Text>("levelUnlockTxt");
    Widget& levelBarGo = Find("levelBarGo");
    Text& levelTxt = Find<Text>("levelTxt");
    Widget& updateInfoBar = Find("updateInfoBar");
    Text& nameTxt = Find<Text>("nameTxt");
    EnumArray<UpdateTalentType, Text*> percentTxts{
        {&Find<Text>("attackPercentTxt"), &Find<Text>("speedPercentTxt"), &Find<Text>("hpPercentTxt")}};
    Button& butImg = Find<Button>("butImg");
    Widget& updateGoldBar = Find("updateGoldBar");
    Text& goldUpgradeTxt = Find<Text>("goldUpgradeTxt");
    Widget& videoBar = Find("videoBar");

    int index = 0;
    SoldierType soliderType = SoldierType::None;
    UpdateButtonState updateButState = UpdateButtonState::UpdateGold;
};

} // namespace Pellmark
