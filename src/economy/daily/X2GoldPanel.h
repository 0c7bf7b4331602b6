#pragma once

#include "services/ads/RewardedVideo.h"
#include "shell/profile/PendingRewards.h"
#include "shell/ui/BaseUI.h"

namespace Pellmark {

/// Take the day's gold as it is, or watch a video for twice as much.
class X2GoldPanel : public BaseUI, public IMoudleRewardAds {
public:
    static constexpr std::string_view Layout = "rewards/X2GoldPanel";

    explicit X2GoldPanel(Entity& entity);

    /// From here on this panel owes the gold. It saves the profile.
    void SetInfo(int gold);

private:
    void WatchAdsClick();
    void OnRewardComplete() override;
    void NoThanksClick();
    void Take(int multiplier);

    void OnInAnimationStart() override;
    void OnOutAnimationFinish() override;

    Text& txtGold = Find<Text>("txtGold");
    Text& txtGoldX2 = Find<Text>("txtGoldX2");
    Widget& rect = Find("rect");
    std::vector<Widget*> dealtCards = FindAll("dealt");

    PendingReward reward;
};

} // namespace Pellmark
