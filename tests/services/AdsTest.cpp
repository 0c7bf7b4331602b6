/*
 * Drives the advert manager against a fake platform whose device, clock and advert outcome each
 * test sets. Start and close events and the callbacks all append to one trace string, so a single
 * comparison proves both what happened and in which order. Finish steps until the advert is over
 * and empties the trace for the next case. The last test replaces the manager and the advert
 * network with its own.
 */
#include "framework/events/EventManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsPanelUI.h"
#include "services/ads/RewardedVideo.h"
#include "services/tracking/TrackingManager.h"
#include "support/PlatformTest.h"

namespace Vantor::Ads {
namespace {

using namespace std::chrono_literals;
using namespace Tracking;
using Platform::AdvertOutcome;
using Platform::PlatformKind;
using Platform::ReportedEvent;
using testing::ElementsAre;

class AdsTest : public Platform::PlatformTest, public Tracked {
protected:
    // The members below are initialised before this body runs, so the manager, the overlay and the
    // trace exist before the listeners are added and the first steps are taken.
    AdsTest()
    {
        Entity::Create("tracking").Add<TrackingManager>();
        EventManager::Instance().AddListener(this, &AdsTest::OnStart);
        EventManager::Instance().AddListener(this, &AdsTest::OnClose);
        Step(3);
    }

    // A start opens with "<" and a close ends with ">", so a callback between them reads as
    // "<Rewarded reward Rewarded>".
    void OnStart(const AdsStartEvent& event) { trace += fmt::format("<{} ", NameOf(event.adsType)); }
    void OnClose(const AdsCloseEvent& event) { trace += fmt::format("{}>", NameOf(event.adsType)); }

    Callback<> Note(std::string word)
    {
        // The callback holds a pointer to the fixture, so it must not run after the test has
        // ended.
        return [this, word = std::move(word)] { trace += word + " "; };
    }

    bool AskForVideo(InEditor inEditor = InEditor::CountsAsStarted)
    {
        return PlayRewardedVideo({.place = RewardAdsPlace::FlyChest,
                                  .onReward = Note("reward"),
                                  .onSkip = Note("skip"),
                                  .shownEvent = TrackedEvent("shown", {{"value", 1}}),
                                  .inEditor = inEditor});
    }

    std::string Finish()
    {
        while (ads.IsShowingAds())
            Step();
        return std::exchange(trace, {});
    }

    /// Whether an interstitial shows after that much more time.
    bool ShowsInterstitialAfter(std::chrono::milliseconds length)
    {
        platform.clock.Advance(length);
        ads.ShowInterstitialAds(Note("close"));
        // Read before Finish, which runs the advert to its end. The close callback is due either
        // way, so a refusal leaves just "close " in the trace.
        const bool isShown = ads.IsShowingAds();
        EXPECT_EQ(Finish(), isShown ? "<Interstitial close Interstitial>" : "close ");
        return isShown;
    }

    AdManager& ads = Entity::Create("ads").Add<AdManager>();
    Widget& overlay = Spawn<AdsPanelUI>(World::Use<Canvas>().CreateRoot("ui")).Bar();
    std::string trace;
};

TEST_F(AdsTest, AVideoEndsInExactlyOneCallbackAndTakesItsOverlayAway)
{
    // A failed video on Android and a skipped one on iPhone still pay. With no advert there is
    // only the skip, and the editor pays without any start or close event.
    const std::tuple<PlatformKind, AdvertOutcome, std::string> cases[] = {
        {PlatformKind::Android, AdvertOutcome::Watch, "<Rewarded reward Rewarded>"},
        {PlatformKind::Android, AdvertOutcome::Skip, "<Rewarded skip Rewarded>"},
        {PlatformKind::Android, AdvertOutcome::Fail, "<Rewarded reward Rewarded>"},
        {PlatformKind::IPhone, AdvertOutcome::Skip, "<Rewarded reward Rewarded>"},
        {PlatformKind::Android, AdvertOutcome::None, "skip "},
        {PlatformKind::Editor, AdvertOutcome::Watch, "reward "},
    };
    for (const auto& [kind, outcome, expected] : cases) {
        platform.device.kind = kind;
        platform.adverts.outcome = outcome;
        // The expected trace also gives the other two answers: "skip " means the request was
        // refused, and a leading "<" means an advert is on screen. The editor's "reward " is thus
        // accepted without an overlay.
        EXPECT_EQ(AskForVideo(), expected != "skip ");
        EXPECT_EQ(overlay.IsActive(), expected.starts_with('<'));
        EXPECT_EQ(Finish(), expected);
        EXPECT_FALSE(overlay.IsActive());

        platform.adverts.hidden(AdsType::Rewarded);
        EXPECT_EQ(trace, "") << "a repeated notice must not pay again";
    }
}

TEST_F(AdsTest, TracksTheStartAndTheReward)
{
    const ReportedEvent completed{"ads_completed", {{"ad_position", "flychest"}}};
    AskForVideo();
    Finish();
    platform.device.kind = PlatformKind::Editor;
    AskForVideo(InEditor::RewardOnly);
    // ElementsAre wants exactly these events in this order. The editor request adds a second
    // completion but no second "shown".
    EXPECT_THAT(platform.analytics.events, ElementsAre(ReportedEvent{"shown", {{"value", 1}}}, completed, completed));
}

TEST_F(AdsTest, RequestsDuringAnAdvertAreRefused)
{
    // An hour puts the interstitial gap well behind, so the running video is the only thing left
    // to refuse it.
    platform.clock.Advance(1h);
    AskForVideo();
    EXPECT_FALSE(AskForVideo());
    ads.ShowInterstitialAds(Note("close"));
    // The refused video answers with its skip and the refused interstitial with its close at once,
    // both before the first video pays.
    EXPECT_EQ(Finish(), "<Rewarded skip close reward Rewarded>");
}

TEST_F(AdsTest, InterstitialsKeepTheirGapWhichARewardRestarts)
{
    EXPECT_FALSE(ShowsInterstitialAfter(44s));
    // The time at which the next call will ask, two seconds from now. The call after it subtracts
    // the current time, so whatever the clock moved during the advert is not counted twice.
    const Platform::LocalTime shownAt = platform.clock.Now() + 2s;
    EXPECT_TRUE(ShowsInterstitialAfter(2s));
    // Lands exactly 45 seconds after the last showing, which is still too early; one millisecond
    // more is enough.
    EXPECT_FALSE(ShowsInterstitialAfter(shownAt + 45s - platform.clock.Now()));
    EXPECT_TRUE(ShowsInterstitialAfter(1ms));

    ads.SetAdsConfig({.interAfterRewardTime = 100});
    AskForVideo();
    Finish();
    // The 45 seconds since the last interstitial are long over here, so it is the reward's own gap
    // of 100 seconds that refuses.
    EXPECT_FALSE(ShowsInterstitialAfter(99s));
    EXPECT_TRUE(ShowsInterstitialAfter(2s));

    ads.isFakeAds = true;
    EXPECT_FALSE(ShowsInterstitialAfter(1h));
}

TEST_F(AdsTest, AnInterstitialStandsInForAMissingVideoAndLoadsAreRetriedOnlyOnline)
{
    // From here on the fixture's `ads` refers to a destroyed manager. That is why the rest of the
    // test uses Wait instead of Finish, and AdManager::Instance.
    ads.GetEntity().Destroy();
    Step();
    // Passes interstitial loads on to the house adverts and only counts the others, so a video
    // never becomes ready.
    struct OnlyInterstitials : Platform::HouseAdverts {
        void Load(const Platform::AdvertUnit& unit) override
        {
            if (unit.format == AdsType::Interstitial)
                HouseAdverts::Load(unit);
            else
                ++videoLoads;
        }
        int videoLoads = 0;
    };
    const auto network = std::make_shared<OnlyInterstitials>();
    Platform::ServiceSet services = platform.Lend();
    services.adverts = network;
    Platform::Install(services);
    // Created after the install, so that the new manager starts out with the replaced network.
    Entity::Create("ads").Add<AdManager>();

    platform.device.isOnline = false;
    Wait(11);
    // One load is counted, and eleven seconds offline add no retry. Ten seconds online then bring
    // the second.
    EXPECT_EQ(network->videoLoads, 1);
    platform.device.isOnline = true;
    Wait(10);
    EXPECT_EQ(network->videoLoads, 2);

    EXPECT_TRUE(AskForVideo());
    Wait(4);
    EXPECT_EQ(trace, "<Interstitial reward Interstitial>");
    AdManager::Instance->SetAdsConfig({.isShowInterWhenNoReward = false});
    EXPECT_FALSE(AskForVideo());
}

} // namespace
} // namespace Vantor::Ads
