/*
 * Stands between the game and the advert network: callers ask here, the configuration and the
 * pacing decide, and the module shows the advert and reports back. The interstitial gap is held as
 * a start time and a length that change at different moments. A successful interstitial request
 * moves the start, the advert's close sets the length, and a video that pays may set both.
 */
#include "services/ads/AdManager.h"

#include "framework/events/EventManager.h"
#include "platform/Device.h"
#include "services/ads/AdNetworkModule.h"

namespace Vantor::Ads {

using Platform::Clock;
using Platform::Device;

void AdManager::Init()
{
    adsModule = std::make_unique<AdNetworkModule>();
    adsModule->Init(*this, Device().Build().androidAdvertUnits, Device().Build().iphoneAdvertUnits);
    // The first gap counts from here, so a run does not open with an interstitial: with the
    // default 45 seconds, one is due only after that.
    lastTimeShowInter = Clock().DeviceNow();
}

void AdManager::OnUpdate(float /*dt*/)
{
    // Unscaled: adverts load while the game stands still too.
    loadAdsTimer -= GameTime::FixedStep;
    if (loadAdsTimer > GameTime::Tolerance)
        return;
    loadAdsTimer = CheckLoadAdsInterval;
    adsModule->CheckLoadAds();
}

void AdManager::SetAdsConfig(const AdsConfig& newConfig)
{
    config = newConfig;
    ShowBanner(BannerPos::Bottom);
}

void AdManager::ShowBanner(BannerPos position)
{
    if (config.shouldShowBanner)
        adsModule->ShowBanner(position);
}

bool AdManager::IsInterstitialDue() const
{
    const std::chrono::duration<double> sinceLast = Clock().DeviceNow() - lastTimeShowInter;
    return config.shouldShowInter && !isFakeAds && sinceLast.count() > nextInterTime;
}

void AdManager::ShowInterstitialAds(const Callback<>& onClose)
{
    // The start time moves only when the module has taken the advert; a refusal leaves the running
    // gap alone.
    if (!IsShowingAds() && IsInterstitialDue() && adsModule->ShowInterAds(onClose))
        lastTimeShowInter = Clock().DeviceNow();
    else
        onClose();
}

bool AdManager::ShowRewardedVideo(const Callback<>& onReward, const Callback<>& onSkip)
{
    if (IsShowingAds()) {
        onSkip();
        return false;
    }
    // The reward runs before this returns, so a caller's later steps come after it.
    if (isFakeAds || Device().Kind() == Platform::PlatformKind::Editor) {
        onReward();
        return true;
    }
    if (!adsModule)
        Log::Info("The ads module is missing");
    else if (adsModule->ShowRewardAds(onReward, onSkip) ||
             (config.isShowInterWhenNoReward && adsModule->ShowInterAds(onReward)))
        return true;
    onSkip();
    return false;
}

void AdManager::OnInterStarted()
{
    EventManager::Instance().Raise(AdsStartEvent{.adsType = AdsType::Interstitial});
}

void AdManager::OnInterClosed()
{
    nextInterTime = config.interAdsIntervalTime;
    EventManager::Instance().Raise(AdsCloseEvent{.adsType = AdsType::Interstitial});
}

void AdManager::OnRewardedStarted()
{
    EventManager::Instance().Raise(AdsStartEvent{.adsType = AdsType::Rewarded});
}

void AdManager::OnRewardedClosed()
{
    EventManager::Instance().Raise(AdsCloseEvent{.adsType = AdsType::Rewarded});
}

void AdManager::ResetAdsParameter()
{
    if (!config.isResetInterAfterReward)
        return;
    // With the default 45 seconds, a video that pays at second 100 holds interstitials back until
    // after second 145, even if the old gap was nearly over.
    lastTimeShowInter = Clock().DeviceNow();
    nextInterTime = config.interAfterRewardTime;
}

} // namespace Vantor::Ads
