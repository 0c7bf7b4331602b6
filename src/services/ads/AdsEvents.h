#pragma once

#include "framework/events/GameEvent.h"
#include "platform/AdvertFormat.h"

namespace Vantor::Ads {

using namespace Core::Runtime;

using AdsType = Platform::AdvertFormat;

/// An interstitial or a rewarded video starts.
struct AdsStartEvent : GameEvent {
    AdsType adsType = AdsType::Interstitial;
};

/// It has closed or failed to display, and its callback has run.
struct AdsCloseEvent : GameEvent {
    AdsType adsType = AdsType::Interstitial;
};

/// A button has asked for a video and wants the waiting overlay until it ends.
struct AdsWaitingEvent : GameEvent {};

} // namespace Vantor::Ads
