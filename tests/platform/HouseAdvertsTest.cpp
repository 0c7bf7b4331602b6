/*
 * Plays adverts to each of their outcomes and compares the notices they send, in order of arrival,
 * with a list. The fixture listens to the advert and life cycle signals, then loads one unit of
 * each format and steps once, so the tests can show them directly.
 */
#include "support/PlatformTest.h"

namespace Vantor::Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HouseAdvertsTest : public PlatformTest {
protected:
    HouseAdvertsTest()
    {
        LifeCycle().paused.Add([this](bool isPaused) { heard.emplace_back(isPaused ? "pause" : "resume"); });
        Adverts().rewardReceived.Add([this] { heard.emplace_back("reward"); });
        Adverts().hidden.Add([this](AdvertFormat) { heard.emplace_back("hidden"); });
        Adverts().failedToDisplay.Add([this](AdvertFormat) { heard.emplace_back("failed"); });
        Adverts().Load(video);
        Adverts().Load(interstitial);
        Step();
    }

    const AdvertUnit video{AdvertFormat::Rewarded, "video"};
    const AdvertUnit interstitial{AdvertFormat::Interstitial, "interstitial"};
    std::vector<std::string> heard;
};

TEST_F(HouseAdvertsTest, OnAndroidAVideoHoldsTheGameStillAndThenRewards)
{
    // A value other than 1 shows that the advert restores the scale it found instead of a default.
    Engine::World::Time().scale = 0.5f;
    const LocalTime began = Clock().Now();
    Adverts().Show(video);
    EXPECT_THAT(heard, IsEmpty());

    // Just short of the five seconds. The advert gets on although the scale is 0, so it doesn't
    // run on scaled time, and the other unit isn't ready while this one is showing.
    Wait(4.9f);
    EXPECT_EQ(Engine::World::Time().scale, 0);
    EXPECT_FALSE(Adverts().IsReady(interstitial));
    Background(std::chrono::seconds(1));
    EXPECT_THAT(heard, ElementsAre("pause"));

    Wait(0.1f);
    EXPECT_THAT(heard, ElementsAre("pause", "resume", "reward", "hidden"));
    EXPECT_EQ(Engine::World::Time().scale, 0.5f);
    // Five seconds of video and one in the background, which didn't count towards the advert.
    EXPECT_EQ(Clock().Now() - began, std::chrono::seconds(6));
    EXPECT_TRUE(Adverts().IsReady(video));
}

TEST_F(HouseAdvertsTest, EveryOutcomeEndsInOneClosingNotice)
{
    struct Case {
        AdvertOutcome outcome;
        // Refers to a unit of the fixture, which outlives the loop.
        const AdvertUnit& unit;
        std::vector<std::string> notices;
    };
    platform.device.kind = PlatformKind::IPhone;
    // A reward needs both a rewarded unit and a full view, and comes before "hidden". A failure,
    // or no outcome, gives "failed" alone.
    for (const Case& each :
         {Case{AdvertOutcome::Watch, interstitial, {"hidden"}}, Case{AdvertOutcome::Skip, video, {"hidden"}},
          Case{AdvertOutcome::Watch, video, {"reward", "hidden"}}, Case{AdvertOutcome::Fail, video, {"failed"}},
          Case{AdvertOutcome::None, video, {"failed"}}}) {
        platform.adverts.outcome = each.outcome;
        Adverts().Show(each.unit);
        // Longer than the video, so each case is over before the next Show. The fixture's Load
        // calls serve all the cases; nothing is loaded again here.
        Wait(6);
        EXPECT_EQ(std::exchange(heard, {}), each.notices) << Engine::NameOf(each.outcome);
    }
}

} // namespace
} // namespace Vantor::Platform
