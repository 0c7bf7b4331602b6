/*
 * Runs one video button from request to tracking. The reward is wrapped so that granting and
 * tracking go together, AdManager decides between reward and skip, and the start steps follow only
 * when the request was accepted.
 */
#include "services/ads/RewardedVideo.h"

#include "framework/events/EventManager.h"
#include "platform/Device.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingManager.h"

namespace Vantor::Ads {

using namespace Tracking;

bool PlayRewardedVideo(const RewardedVideo& video)
{
    // Holds its own copy of the place, since the view in `video` may be gone when the advert
    // closes.
    const auto reward = [grant = video.onReward, place = std::string(video.place)] {
        grant();
        if (!place.empty())
            TrackingManager::TrackEvent(TrackingEvent::Event_Ads_Completed, {{TrackingParameter::Ads_Place, place}});
    };
    if (video.inEditor == InEditor::RewardOnly && Platform::Device().Kind() == Platform::PlatformKind::Editor) {
        reward();
        return true;
    }
    if (!AdManager::Instance->ShowRewardedVideo(reward, video.onSkip))
        return false;

    // If the reward came at once, it has already run before these steps.
    if (video.overlay == WaitingOverlay::Shown)
        EventManager::Instance().Raise(AdsWaitingEvent{});
    if (video.shownEvent)
        TrackingManager::Track(*video.shownEvent);
    video.onStarted();
    return true;
}

} // namespace Vantor::Ads
