#pragma once

#include "progression/recruit/SoldierCard.h"
#include "progression/recruit/SoliderUpgradeInfo.h"
#include "services/ads/RewardedVideo.h"
#include "shell/profile/PendingRewards.h"
#include "shell/ui/BaseUI.h"

namespace Pellmark {

/// Double or single: take a reward of soldiers as it is, or watch a video for one more.
class UpgradeTroopSummonPanel : public BaseUI, public IMoudleRewardAds {
public:
    static constexpr std::string_view Layout = "cards/UpgradeTroopSummonPanel";

    explicit UpgradeTroopSummonPanel(Entity& entity);

    /// From here on this panel owes the `count` soldiers. It saves the profile.
    void SetInfo(const SoliderUpgradeInfo& info, int count, bool fromShop, bool fromDailyReward);

private:
    void WatchVideo();
    void OnVideoStarted() const;
    void OnRewardComplete() override;
    void Nothank();
    void Take(int count);

    void OnInAnimationStart() override;
    void OnOutAnimationFinish() override;

    SoldierCard& solider1 = Mount<SoldierCard>("solider1", Find<Text>("txtSolider1"), Find<Text>("txtDes1"));
    SoldierCard& solider2 = Mount<SoldierCard>("solider2", Find<Text>("txtSolider2"), Find<Text>("txtDes2"));
    Text& normalCountTxt = Find<Text>("normalCountTxt");
    Text& videoCountTxt = Find<Text>("videoCountTxt");
    std::vector<Widget*> dealtCards = FindAll("dealt");

    SoldierType soliderType = SoldierType::None;
    /// The number of soldiers without the video.
    int soliderLevel = 1;
    bool isFromShop = false;
    bool isFromDailyReward = false;
    PendingReward reward;
};

} // namespace Pellmark
