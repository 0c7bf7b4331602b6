/*
 * Flies a chest along the waypoints and, when a tap has led to a rewarded video, grants gold or
 * double attack. ShowFlyChest settles the type and the amount before take-off; OnRewardComplete
 * lands the chest, applies that type and opens the pop-up, whose Claim button collects the gold
 * owed. CompleteMovePath ends a flight in every case: at the end of the path, on a reward, and
 * before a new launch.
 */
#include "economy/flychest/FlyChestPanel.h"

#include "economy/shop/ShopPackages.h"
#include "engine/core/Random.h"
#include "services/tracking/TrackingManager.h"
#include "shell/core/GameController.h"
#include "shell/data/RemoteValues.h"
#include "shell/ui/CollectGold.h"
#include "shell/ui/ConfettiBurst.h"

namespace Pellmark {

namespace {

constexpr float FlightSeconds = 20;
constexpr float SwayDegrees = 7;
constexpr float SwaySeconds = 0.6f;

} // namespace

FlyChestPanel::FlyChestPanel(Entity& entity) : View(entity), confetti(Mount<ConfettiBurst>("confetti"))
{
    OnClick("FlyClick", this, &FlyChestPanel::FlyClick);
    OnClick("Claim", this, &FlyChestPanel::Claim);
}

void FlyChestPanel::ShowFlyChest()
{
    if (!Remote().IsFlyChestShow)
        return;
    // An earlier flight must end first, or its tweens would go on moving the same chest beside the
    // new ones.
    CompleteMovePath();
    // Fixed at launch, so this flight pays this amount even if the shop's figure has changed by
    // the time of the reward.
    curRewardGold = ShopPackages::FreeGold();
    flyChestType = Random::Rules().Range(0, 2) == 0 ? FlyChestType::Gold : FlyChestType::X2Attack;
    spGold.SetActive(flyChestType == FlyChestType::Gold);
    spAttack.SetActive(flyChestType == FlyChestType::X2Attack);
    Fly();
    TrackingManager::TrackEvent(TrackingEvent::SHOW_FLYING_CHEST);
}

void FlyChestPanel::Fly()
{
    std::vector<Vec3> route;
    route.reserve(pathList.size());
    for (const Widget* waypoint : pathList)
        route.emplace_back(waypoint->CanvasPosition(), 0);

    const auto moveTo = [this](Vec3 point) { chest.SetCanvasPosition(Vec2(point)); };
    chest.SetActive(true);
    // Puts the chest at the first waypoint before the tween takes over. The list needs at least
    // one waypoint, since front() on an empty one is undefined.
    moveTo(route.front());
    Tweens::Path(chest.GetEntity(), route, FlightSeconds, moveTo)
        .SetEase(Ease::Linear)
        .OnComplete({this, &FlyChestPanel::CompleteMovePath});

    // Starting at -7 degrees and swinging to 7 and back makes the sway even about the middle. It
    // loops without end, so only CompleteMovePath stops it.
    wings.SetRotation(-SwayDegrees);
    wings.RotateTo(SwayDegrees, SwaySeconds).SetEase(Ease::InOutSine).SetLoops(Forever, LoopType::Yoyo);
}

void FlyChestPanel::CompleteMovePath()
{
    chest.KillTweens();
    wings.KillTweens();
    chest.SetActive(false);
}

void FlyChestPanel::FlyClick()
{
    PlayRewardedVideo({.place = RewardAdsPlace::FlyChest,
                       .onReward = {this, &FlyChestPanel::OnRewardComplete},
                       .overlay = WaitingOverlay::None,
                       .shownEvent = TrackedEvent(TrackingEvent::REWARD_SHOW_FLY_CHEST, {{"value", 1}}),
                       .inEditor = InEditor::RewardOnly});
}

void FlyChestPanel::OnRewardComplete()
{
    CompleteMovePath();
    // Replaces the type of the chest taken before, so a gold chest also ends an earlier X2Attack.
    Controller().flyChestController->flyChestType = flyChestType;

    const bool isGold = flyChestType == FlyChestType::Gold;
    // Only gold is owed through the pending reward; the double attack already took effect with the
    // type set above.
    if (isGold)
        reward.Owe({.gold = static_cast<std::uint64_t>(curRewardGold)});
    goldTxt.SetNumber(curRewardGold);
    GoldBar.SetActive(isGold);
    x2AttackBar.SetActive(!isGold);
    RewardPopup.Show();
    confetti.Play();
}

void FlyChestPanel::Claim()
{
    CollectGold(reward, rect);
    RewardPopup.Hide();
}

} // namespace Pellmark
