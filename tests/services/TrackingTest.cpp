/*
 * Follows events from the tracking manager to the analytics and social services, and checks how
 * the social manager queues work until its own start is done. Simulated time is stepped to just
 * before and just after each delay, so a wait that is too short or too long shows up.
 */
#include "services/social/SocialSdkManager.h"
#include "services/tracking/TrackingManager.h"
#include "support/PlatformTest.h"

namespace Vantor::Tracking {
namespace {

using namespace Engine;
using Platform::ReportedEvent;
using testing::ElementsAre;
using testing::IsEmpty;
using TrackingTest = Platform::PlatformTest;

TEST_F(TrackingTest, AnEarlyEventReachesAnalyticsAtOnceAndTheSocialNetworkThreeSecondsLater)
{
    // With no manager in the world this event is dropped: it appears in neither list below.
    TrackingManager::TrackEvent("before_the_manager");
    Entity::Create("tracking").Add<TrackingManager>();
    // The enumerators are reported as the texts "result" and "Win", while the 3 stays a number.
    TrackingManager::TrackEvent("early", {{TrackingParameter::Result, TrackingValue::Win}, {"wave", 3}});
    const ReportedEvent early{"early", {{"result", "Win"}, {"wave", 3}}};
    EXPECT_THAT(platform.analytics.events, ElementsAre(early));

    // At 2.9 seconds "early" is still held back. "plain" has no parameters and overtakes it, and
    // by 3.1 seconds both have arrived, in reversed order.
    Wait(2.9f);
    TrackingManager::TrackEvent("plain");
    Wait(0.2f);
    EXPECT_THAT(platform.social.events, ElementsAre(ReportedEvent{"plain", {}, 1}, early));
    EXPECT_EQ(platform.social.activations, 1);
}

TEST_F(TrackingTest, TheGateHoldsBackAllButScreens)
{
    Entity::Create("tracking").Add<TrackingManager>();
    TrackingManager::SetEnableUserDataCollected(false);
    TrackingManager::TrackEvent("event");
    TrackingManager::TrackUserProperty("name", "value");
    TrackingManager::TrackScreen("home");
    EXPECT_THAT(platform.analytics.events, IsEmpty());
    EXPECT_THAT(platform.analytics.userProperties, IsEmpty());
    EXPECT_EQ(platform.analytics.screen, "home");
}

TEST_F(TrackingTest, TheSocialManagerRunsItsQueueWhenReadyAndStopsTimeWhileHidden)
{
    int calls = 0;
    SocialSdkManager& social = Entity::Create("social").Add<SocialSdkManager>();
    // The first callback waits because the manager has just been added. Two steps later it is
    // ready, so the second runs inside the call and the count is 2 at once.
    social.AddInitCallback([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Step(2);
    social.AddInitCallback([&] { ++calls; });
    EXPECT_EQ(calls, 2);

    platform.social.gameShown(false);
    EXPECT_EQ(World::Time().scale, 0);
    platform.social.gameShown(true);
    EXPECT_EQ(World::Time().scale, 1);
}

TEST_F(TrackingTest, AfterAFailedStartActionsNeverRunButEventsGoOutInFiveSeconds)
{
    // Set before the manager exists, so that its start is the one that fails.
    platform.social.canInitialise = false;
    SocialSdkManager& social = Entity::Create("social").Add<SocialSdkManager>();
    social.AddInitCallback([] { FAIL(); });
    social.LogAppEvent("late", "name", "value");
    // The checks at 4.9 and 5.1 seconds enclose the five-second limit.
    Wait(4.9f);
    EXPECT_THAT(platform.social.events, IsEmpty());
    Wait(0.2f);
    EXPECT_THAT(platform.social.events, ElementsAre(ReportedEvent{"late", {{"name", "value"}}}));
}

} // namespace
} // namespace Vantor::Tracking
