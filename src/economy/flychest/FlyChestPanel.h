#pragma once

#include "economy/flychest/FlyChestController.h"
#include "engine/ui/Ui.h"
#include "services/ads/RewardedVideo.h"
#include "shell/profile/PendingRewards.h"

namespace Pellmark {

class ConfettiBurst;

/// The chest that flies across the home screen, and the pop-up with what a video got out of it.
class FlyChestPanel : public View, public IMoudleRewardAds {
public:
    static constexpr std::string_view Layout = "rewards/FlyChestPanel";

    explicit FlyChestPanel(Entity& entity);

    /// Launches a chest, in place of any that still flies.
    void ShowFlyChest();
    void CompleteMovePath();

private:
    void Fly();
    void FlyClick();
    void OnRewardComplete() override;
    void Claim();

    std::vector<Widget*> pathList = FindAll("waypoint");
    Widget& chest = Find("chest");
    Widget& wings = Find("wings");
    Widget& spGold = Find("spGold");
    Widget& spAttack = Find("spAttack");

    Panel& RewardPopup = Find<Panel>("RewardPopup");
    Widget& GoldBar = Find("GoldBar");
    Widget& x2AttackBar = Find("x2AttackBar");
    Text& goldTxt = Find<Text>("goldTxt");
    Widget& rect = Find("rect");
    ConfettiBurst& confetti;

    FlyChestType flyChestType = FlyChestType::None;
    std::int64_t curRewardGold = 0;
    PendingReward reward;
};

} // namespace Pellmark
