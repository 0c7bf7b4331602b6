#pragma once

#include "progression/talents/TalentType.h"
#include "shell/profile/PendingRewards.h"
#include "shell/ui/BaseUI.h"

namespace Pellmark {

class RerollSpin;

/// Spins for how much a soldier's stat rises. The player claims the outcome, or watches a video to spin again;
/// closing the pop-up claims it too, since the upgrade has been paid for, once the reel has stopped.
class RerollPanel : public BaseUI {
public:
    static constexpr std::string_view Layout = "talents/RerollPanel";

    explicit RerollPanel(Entity& entity);

    /// Opens it for an upgrade of that row, which has been paid for.
    void SetInfo(UpdateTalentType updateTalentType, std::string_view soliderSp, int index);

private:
    void OnStart() override;
    void OnOutAnimationFinish() override;

    void OnClaimClick();
    void OnRerollVideoClick();
    void OnClose();
    void Claim();
    void OnRewardComplete() { Spin(0); }

    void Spin(float delay);
    void OnSpinComplete();
    void ShowTotal();
    void HideTotal();
    int PercentInit() const;

    RerollSpin& rerollSpin;
    Widget& ButtonBarGo = Find("ButtonBarGo");
    Image& soliderImag = Find<Image>("soliderImag");
    Image& iconUpradeImg = Find<Image>("iconUpradeImg");
    Text& txt1 = Find<Text>("txt1");
    Text& txt2 = Find<Text>("txt2");
    /// One for each stat, in its colours.
    std::vector<Widget*> backdrops = FindAll("backdrop");

    UpdateTalentType stat = UpdateTalentType::Damage;
    int row = 0;
    /// The X was pressed while the reel turned: the pop-up claims and closes once the outcome has been shown.
    bool isClosing = false;
    PendingReward upgrade;
};

} // namespace Pellmark
