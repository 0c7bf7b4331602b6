#pragma once

#include "engine/core/Callback.h"
#include "services/ads/AdsEvents.h"
#include "services/tracking/TrackedEvent.h"
#include "services/tracking/Vocabulary.h"

#include <optional>
#include <string_view>

namespace Vantor::Ads {

enum class WaitingOverlay { Shown, None };

/// In the editor no video plays and the reward comes at once. This says whether that still counts as a start.
enum class InEditor { CountsAsStarted, RewardOnly };

/// What one video button does.
struct RewardedVideo {
    /// One of RewardAdsPlace, tracked with "ads_completed" after the reward. Empty tracks nothing.
    std::string_view place;
    Callback<> onReward;
    /// The video was closed early, or there was none to show.
    Callback<> onSkip;

    // When the video starts, in this order:
    WaitingOverlay overlay = WaitingOverlay::Shown;
    std::optional<Tracking::TrackedEvent> shownEvent;
    Callback<> onStarted;

    InEditor inEditor = InEditor::CountsAsStarted;
};

/// Asks for the video; false when it was skipped at once.
///
///     PlayRewardedVideo({.place = RewardAdsPlace::FlyChest,
///                        .onReward = {this, &FlyChestPanel::OnRewardComplete},
///                        .shownEvent = TrackedEvent(TrackingEvent::REWARD_SHOW_FLY_CHEST, {{"value", 1}})});
bool PlayRewardedVideo(const RewardedVideo& video);

/// A panel with one video offer.
class IMoudleRewardAds {
public:
    virtual void OnRewardComplete() = 0;
    virtual void OnRewardSkip() {}

protected:
    ~IMoudleRewardAds() = default;
};

} // namespace Vantor::Ads
