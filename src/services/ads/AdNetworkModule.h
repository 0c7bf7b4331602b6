#pragma once

#include "platform/Adverts.h"
#include "services/ads/IAdsModule.h"

#include <optional>

namespace Vantor::Ads {

/// Drives the advert network, and turns its notices into the facade's callbacks and events.
class AdNetworkModule final : public IAdsModule, public Tracked {
public:
    void Init(AdManager& manager, const Platform::AdvertUnitIds& androidIds,
              const Platform::AdvertUnitIds& iphoneIds) override;
    bool ShowInterAds(Callback<> onClose) override;
    void InitializeBannerAds() override;
    void ShowBanner(BannerPos position) override;
    void HideBanner(BannerPos position) override;
    bool IsRewardAdsLoaded() const override;
    bool IsInterstitalAdsLoaded() const override;
    bool ShowRewardAds(Callback<> onReward, Callback<> onSkip) override;
    void CheckLoadAds() override;
    bool IsShowingAds() const override { return showing.has_value(); }

private:
    /// The advert on screen.
    struct Showing {
        AdsType type;
        /// An interstitial's close, or a video's reward.
        Callback<> onClosed;
        Callback<> onSkipped;
    };

    const Platform::AdvertUnit& Unit(AdsType type) const { return units[type]; }
    void LoadInterstitial();
    void LoadRewardedAd();

    void OnSdkInitialized();
    void OnLoaded(AdsType type);
    void OnFailedToLoad(AdsType type);
    void OnFailedToDisplay(AdsType type);
    void OnRewardReceived();
    void OnHidden(AdsType type);

    bool IsShowing(AdsType type) const { return showing && showing->type == type; }
    void EndShow(Callback<> outcome);

    AdManager* adManger = nullptr;
    /// Built once: the network is asked about them every few seconds, and a copy would allocate each time.
    Engine::EnumArray<AdsType, Platform::AdvertUnit> units;
    std::optional<Showing> showing;
    bool IsRewarded = false;
};

} // namespace Vantor::Ads
