/*
 * Plays blocks of 20 seconds and checks how the number of rewarded videos in a block, measured
 * against a required 2, decides the reported user type.
 */
#include "services/ads/AdManager.h"
#include "support/GameTest.h"

namespace Pellmark {
namespace {

using Vantor::Ads::AdManager;

class UserClassificationTest : public GameTest {
protected:
    UserClassificationTest()
    {
        SetRemote("is_user_classified", true);
        SetRemote("user_classify_block_time", 20);
        SetRemote("user_classify_required_video", 2);
    }

    void SkipVideos(int count)
    {
        Game().SetAdvertOutcome(Vantor::Platform::AdvertOutcome::Skip);
        for (int i = 0; i < count; ++i) {
            // Skipped videos count too: one in a block gives "FreeUser", two give "VideoUser".
            ASSERT_TRUE(AdManager::Instance->ShowRewardedVideo({}));
            Game().Wait(1);
        }
    }

    // Reading also empties the property, so a later check sees a fresh report and not the old one.
    std::string TakeUserType() { return std::exchange(Game().Platform().analytics.userProperties["user_type"], {}); }
};

TEST_F(UserClassificationTest, EveryBlockOfPlayedTimeSortsThePlayerAnew)
{
    Start();
    EXPECT_EQ(TakeUserType(), "VideoUser");
    SkipVideos(1);
    Game().Wait(20);
    EXPECT_EQ(TakeUserType(), "FreeUser");

    SkipVideos(2);
    // The restart reports nothing by itself. The two videos are carried over in the preferences,
    // and waiting out the saved `uc_r_t` finishes the block.
    Restart(3600);
    EXPECT_EQ(TakeUserType(), "");
    EXPECT_EQ(SavedInt("uc_u_t"), 0);
    EXPECT_EQ(SavedInt("uc_v_c"), 2);
    Game().Wait(SavedInt("uc_r_t"));
    EXPECT_EQ(TakeUserType(), "VideoUser");
}

TEST_F(UserClassificationTest, SwitchedOffItLeavesNoTrace)
{
    SetRemote("is_user_classified", false);
    Start();
    SkipVideos(1);
    Game().Quit();
    EXPECT_FALSE(Game().Prefs().contains("uc_u_t"));
}

} // namespace
} // namespace Pellmark
