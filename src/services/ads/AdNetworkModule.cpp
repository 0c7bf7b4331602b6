/*
 * Turns the network's separate notices into one outcome for each advert shown. A successful show
 * fills `showing` with the callbacks; the hidden or failed-to-display notice then picks one of
 * them, and EndShow empties `showing`, runs the callback and tells the manager. Loading runs apart
 * from this: it starts when the SDK reports ready and is repeated by CheckLoadAds, which the
 * manager calls at intervals.
 */
#include "services/ads/AdNetworkModule.h"

#include "engine/core/Log.h"
#include "platform/Device.h"
#include "services/ads/AdManager.h"

namespace Vantor::Ads {

using Platform::Adverts;
using Platform::Device;

namespace {

bool IsIPhone()
{
    return Device().Kind() == Platform::PlatformKind::IPhone;
}

} // namespace

void AdNetworkModule::Init(AdManager& manager, const Platform::AdvertUnitIds& androidIds,
                           const Platform::AdvertUnitIds& iphoneIds)
{
    adManger = &manager;
    // Every platform other than iPhone, the editor included, takes the Android units.
    const Platform::AdvertUnitIds& ids = IsIPhone() ? iphoneIds : androidIds;
    for (const AdsType type : Engine::EnumValues<AdsType>())
        units[type] = {type, ids[type]};

    Platform::AdvertService& network = Adverts();
    // Added before Initialise, so that a ready notice raised during that call is not missed; the
    // first banner and loads depend on it.
    network.initialised.Add(this, &AdNetworkModule::OnSdkInitialized);
    network.Initialise(Device().Build().advertSdkKey);
    network.loaded.Add(this, &AdNetworkModule::OnLoaded);
    network.failedToLoad.Add(this, &AdNetworkModule::OnFailedToLoad);
    network.failedToDisplay.Add(this, &AdNetworkModule::OnFailedToDisplay);
    network.rewardReceived.Add(this, &AdNetworkModule::OnRewardReceived);
    network.hidden.Add(this, &AdNetworkModule::OnHidden);
}

bool AdNetworkModule::ShowInterAds(Callback<> onClose)
{
    Log::Info("Show Inter");
    if (!IsInterstitalAdsLoaded())
        return false;
    // Set before Show, because a notice that arrives during that call is dropped unless `showing`
    // already names its type.
    showing = {AdsType::Interstitial, std::move(onClose)};
    Adverts().Show(Unit(AdsType::Interstitial));
    adManger->OnInterStarted();
    return true;
}

bool AdNetworkModule::ShowRewardAds(Callback<> onReward, Callback<> onSkip)
{
    Log::Info("Show Reward");
    if (!IsRewardAdsLoaded())
        return false;
    // Clears the mark of the video before, which would otherwise pay for this one even if it is
    // closed early.
    IsRewarded = false;
    showing = {AdsType::Rewarded, std::move(onReward), std::move(onSkip)};
    // A listener that fails must not leave the module waiting for a video it never asked for.
    Guarded([this] { adManger->OnRewardedStarted(); });
    Adverts().Show(Unit(AdsType::Rewarded));
    return true;
}

void AdNetworkModule::InitializeBannerAds()
{
    Adverts().CreateBanner(Unit(AdsType::Banner), Colors::White);
}

void AdNetworkModule::ShowBanner(BannerPos /*position*/)
{
    Adverts().ShowBanner(Unit(AdsType::Banner));
}

void AdNetworkModule::HideBanner(BannerPos /*position*/)
{
    Adverts().HideBanner(Unit(AdsType::Banner));
}

bool AdNetworkModule::IsRewardAdsLoaded() const
{
    return Adverts().IsReady(Unit(AdsType::Rewarded));
}

bool AdNetworkModule::IsInterstitalAdsLoaded() const
{
    return Adverts().IsReady(Unit(AdsType::Interstitial));
}

void AdNetworkModule::CheckLoadAds()
{
    // This is also the retry: a failed load is only logged, and the next pass asks again because
    // the advert is still not ready. Offline, nothing is asked for.
    if (!IsInterstitalAdsLoaded() && Device().IsOnline())
        LoadInterstitial();
    if (!IsRewardAdsLoaded() && Device().IsOnline())
        LoadRewardedAd();
}

void AdNetworkModule::LoadInterstitial()
{
    Log::Info("Ad network: loading an interstitial");
    Adverts().Load(Unit(AdsType::Interstitial));
}

void AdNetworkModule::LoadRewardedAd()
{
    Adverts().Load(Unit(AdsType::Rewarded));
}

void AdNetworkModule::OnSdkInitialized()
{
    InitializeBannerAds();
    LoadInterstitial();
    LoadRewardedAd();
}

void AdNetworkModule::OnLoaded(AdsType type)
{
    if (type == AdsType::Interstitial)
        Log::Warning("OnInterstitial Loaded ");
}

void AdNetworkModule::OnFailedToLoad(AdsType type)
{
    Log::Warning("{}", type == AdsType::Interstitial ? "OnInterstitial Failed" : "OnRewardedAdFailedEvent");
}

void AdNetworkModule::OnFailedToDisplay(AdsType type)
{
    Log::Warning("{}", type == AdsType::Interstitial ? "OnInterstitial Failed To Displayed"
                                                     : "OnRewardedAd Failed To Display");
    // The failure is not the player's, so a video still pays.
    if (IsShowing(type))
        EndShow(showing->onClosed);
}

void AdNetworkModule::OnRewardReceived()
{
    Log::Info("Ad network: reward received");
    IsRewarded = true;
}

void AdNetworkModule::OnHidden(AdsType type)
{
    Log::Info("Ad network: {} dismissed", NameOf(type));
    // Drops a notice for an advert that is not showing or has already ended, so an outcome cannot
    // run twice. It also keeps EndShow from reading an empty `showing`.
    if (!IsShowing(type))
        return;
    // On iPhone a closed video pays with or without the reward notice; elsewhere OnRewardReceived
    // must have come first.
    if (type == AdsType::Interstitial) {
        EndShow(showing->onClosed);
    } else if (IsRewarded || IsIPhone()) {
        // Goes before the callback, so that an interstitial requested by the reward code already
        // meets the restarted gap.
        adManger->ResetAdsParameter();
        EndShow(showing->onClosed);
    } else {
        EndShow(showing->onSkipped);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as the outcome lives in the show that this ends
void AdNetworkModule::EndShow(Callback<> outcome)
{
    // Emptied before the callback runs, so the callback may ask for the next advert without being
    // refused as one still showing. The type is kept aside because `showing` may describe that
    // next advert by the time the close is reported. Callers must have checked that a show is
    // running.
    const AdsType type = std::exchange(showing, std::nullopt)->type;
    outcome();
    if (type == AdsType::Interstitial)
        adManger->OnInterClosed();
    else
        adManger->OnRewardedClosed();
}

} // namespace Vantor::Ads
