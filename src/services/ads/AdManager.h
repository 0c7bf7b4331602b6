#pragma once

#include "framework/singleton/Singleton.h"
#include "platform/Clock.h"
#include "services/ads/IAdsModule.h"

#include <memory>

namespace Vantor::Ads {

/// What may be shown, and how often. Times are in seconds.
struct AdsConfig {
    bool shouldShowBanner = true;
    bool isUserClassified = true;
    bool isResetInterAfterReward = true;
    bool isShowInterWhenNoReward = true;
    bool shouldShowInter = true;
    float interAdsIntervalFreeUserTime = 30;
    float interAdsIntervalTime = 45;
    float interAfterRewardTime = 45;
};

/// The one way to adverts: it paces interstitials, keeps adverts loaded, and lets an interstitial stand in for a
/// missing video. A request made while an advert shows is refused. Video buttons go through RewardedVideo.h.
class AdManager : public Singleton<AdManager> {
public:
    explicit AdManager(Entity& entity) : Singleton(entity, Persistence::AcrossScenes) {}

    int SetUpOrder() const override { return -4998; }

    /// Shows the banner if it is allowed. The gap that is running stays as it is, and so does a banner already shown.
    void SetAdsConfig(const AdsConfig& newConfig);
    const AdsConfig& Config() const { return config; }

    /// `onClose` runs exactly once: when the advert closes, or at once when none is shown.
    void ShowInterstitialAds(const Callback<>& onClose);
    /// Exactly one of the two runs. False when `onSkip` has run at once.
    bool ShowRewardedVideo(const Callback<>& onReward, const Callback<>& onSkip = {});
    bool IsRewardedVideoLoaded() const { return adsModule && adsModule->IsRewardAdsLoaded(); }
    bool IsShowingAds() const { return adsModule && adsModule->IsShowingAds(); }

    void ShowBanner(BannerPos position);
    void HideBanner(BannerPos position) { adsModule->HideBanner(position); }
    void SetShouldShowBanner(bool shouldShow) { config.shouldShowBanner = shouldShow; }
    void SetShouldShowInter(bool shouldShow) { config.shouldShowInter = shouldShow; }

    /// The gap that must pass after the last interstitial.
    void SetNextInterTime(std::same_as<bool> auto isAfterReward)
    {
        nextInterTime = isAfterReward ? config.interAfterRewardTime : config.interAdsIntervalTime;
    }
    void SetNextInterTime(float seconds) { nextInterTime = seconds; }

    // The module's calls back.
    void OnInterStarted();
    void OnInterClosed();
    void OnRewardedStarted();
    void OnRewardedClosed();
    void ResetAdsParameter();

    /// For testing: no interstitials, and videos pay at once.
    bool isFakeAds = false;

private:
    static constexpr float CheckLoadAdsInterval = 10;

    void Init() override;
    void OnStart() override { nextInterTime = config.interAdsIntervalTime; }
    void OnUpdate(float dt) override;

    bool IsInterstitialDue() const;

    AdsConfig config;
    std::unique_ptr<IAdsModule> adsModule;
    Platform::LocalTime lastTimeShowInter;
    float nextInterTime = 0;
    float loadAdsTimer = CheckLoadAdsInterval;
};

} // namespace Vantor::Ads
