#pragma once

#include "engine/core/Callback.h"
#include "platform/BuildSettings.h"
#include "services/ads/AdsEvents.h"

namespace Vantor::Ads {

class AdManager;

enum class BannerPos { Top = 1, Bottom };

/// What the ads facade needs of an advert network.
class IAdsModule {
public:
    virtual ~IAdsModule() = default;

    virtual void Init(AdManager& manager, const Platform::AdvertUnitIds& androidIds,
                      const Platform::AdvertUnitIds& iphoneIds) = 0;
    /// False, and no call, when none is ready.
    virtual bool ShowInterAds(Callback<> onClose) = 0;
    virtual void InitializeBannerAds() = 0;
    virtual void ShowBanner(BannerPos position) = 0;
    virtual void HideBanner(BannerPos position) = 0;
    virtual bool IsRewardAdsLoaded() const = 0;
    virtual bool IsInterstitalAdsLoaded() const = 0;
    /// False, and no call, when none is ready.
    virtual bool ShowRewardAds(Callback<> onReward, Callback<> onSkip) = 0;
    virtual void CheckLoadAds() = 0;
    /// From a successful show until just before its callback.
    virtual bool IsShowingAds() const = 0;
};

} // namespace Vantor::Ads
