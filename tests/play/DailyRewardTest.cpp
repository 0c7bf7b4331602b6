/*
 * Follows the daily reward from the offered tile to its payment, across midnights, restarts,
 * videos and crashes. Tests either store a tile before the start or play up to the reward, claim
 * it, and then move the clock with Restart or Background. With is_2x_daily_reward off, a claim
 * pays at once; otherwise a doubling panel comes first, and the reward is owed until that panel is
 * answered or the game starts again.
 */
#include "shell/profile/PlayerProfile.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

constexpr double Day = 86400;
constexpr auto ClaimButton = "DailyItem.Claim";

class DailyRewardTest : public PlayTest {
protected:
    void StartOnTile(int index)
    {
        SetProgress({.waves = 5});
        SetPref("f_t", 1);
        // Tiles count from zero, and tile 0 pays 200 gold. The values must be stored before Start,
        // which reads them.
        SetPref("d_d_r", index);
        Start();
    }

    void ClaimTile()
    {
        Game().Until("DailyRewardPanel", 2);
        Game().Tap(ClaimButton);
    }

    bool IsOffered()
    {
        Game().Wait(1);
        // Asks for the button and not the panel, because the panel can also be open on a day whose
        // tile is already claimed.
        return Game().CanTap(ClaimButton);
    }

    void TapDailyButton()
    {
        Game().Tap("Setting.SettingClick");
        Game().Wait(0.5);
        Game().Tap("Setting.DailyClick");
        Game().Until("DailyRewardPanel", 2);
    }

    static int Count(SoldierType type) { return Profile().GetSoldier(type).Count; }
};

TEST_F(DailyRewardTest, GivesOneTileADayAndThenTheLastOneEveryDay)
{
    // Two minutes before midnight: 30 seconds later it is still the same day, and 120 more bring a
    // new one. The date decides, not a span of 24 hours.
    options.now = *Platform::ParseLocalTime("2026-03-02T23:58:00");
    SetRemote("is_2x_daily_reward", false);
    StartOnTile(0);
    ClaimTile();
    EXPECT_EQ(Profile().Gold(), 200u);
    EXPECT_THAT(TakeEventNames(), Contains("daily_reward"));

    Restart(30);
    EXPECT_FALSE(IsOffered());
    TapDailyButton();
    EXPECT_FALSE(IsOffered());

    Restart(120);
    ClaimTile();
    EXPECT_EQ(Count(SoldierType::Archer), 3);

    // Nine days away still give a single tile, with no extra ones for the days missed.
    for (const double away : {Day, 9 * Day, Day, Day}) {
        Restart(away);
        ClaimTile();
    }
    EXPECT_EQ(Profile().Gold(), 1700u);
    EXPECT_TRUE(Profile().GetSoldier(SoldierType::Mage).IsUnlocked);
    EXPECT_EQ(Count(SoldierType::Giant), 4);
}

TEST_F(DailyRewardTest, OpensAfterTheFourthWaveAndIsOfferedUntilClaimed)
{
    SetRemote("is_2x_daily_reward", false);
    StartAt({.waves = 3});
    FightToWin();
    LeaveResult();
    // The panel is closed here without a claim, so the tile must still be there when the button
    // opens it again.
    EXPECT_THAT(DismissPopups(), Contains("DailyRewardPanel"));

    TapDailyButton();
    ClaimTile();
    DismissPopups();
    FightToWin();
    LeaveResult();
    EXPECT_THAT(DismissPopups(), Not(Contains("DailyRewardPanel")));
}

TEST_F(DailyRewardTest, TheButtonOffersADayBeforeTheFirstSaveAndAfterAMidnight)
{
    SetRemote("is_2x_daily_reward", false);
    SetProgress({.waves = 4});
    Start();
    // The reward does not come up by itself here, yet the button must still offer it.
    EXPECT_FALSE(IsOffered());
    TapDailyButton();
    ClaimTile();

    // The game keeps running over this midnight, so the new day has to be noticed without a start.
    Game().Background(Day);
    Game().Wait(1);
    Game().Tap("Setting.SettingClick");
    Game().Wait(0.5);
    TapDailyButton();
    EXPECT_TRUE(IsOffered());
}

TEST_F(DailyRewardTest, ItsDoublingComesBeforeThePopUpsQueuedBehindIt)
{
    // A new day's special offer waits in the queue behind the reward.
    SetProgress({.waves = 15});
    SetPref("f_t", 1);
    Start();
    // Two days in a row: the first tile is gold and leads to X2GoldPanel, the second is soldiers
    // and leads to UpgradeTroopSummonPanel.
    for (const std::string_view decline : {"X2GoldPanel.NoThanksClick", "UpgradeTroopSummonPanel.Nothank"}) {
        SCOPED_TRACE(decline);
        const std::string doubling(decline.substr(0, decline.find('.')));
        ClaimTile();
        Game().Wait(1);
        EXPECT_TRUE(Game().CanTap(decline));
        // The special offer is already queued, but it must wait until the doubling has been
        // declined.
        EXPECT_FALSE(Game().IsShown("SpecialOfferPanel"));

        Game().Tap(decline);
        Game().Until("SpecialOfferPanel", 2);
        EXPECT_FALSE(Game().IsShown(doubling));
        Restart(Day);
    }
}

TEST_F(DailyRewardTest, OnlyAWholeVideoDoublesTheGold)
{
    StartOnTile(0);
    ClaimTile();
    Game().Until("X2GoldPanel", 2);
    Game().SetAdvertOutcome(Platform::AdvertOutcome::Skip);
    Game().Tap("X2GoldPanel.WatchAdsClick");
    Game().Wait(6);
    // A skipped video pays not even the single 200 and leaves the panel open for another try.
    EXPECT_EQ(Profile().Gold(), 0u);

    Game().SetAdvertOutcome(Platform::AdvertOutcome::Watch);
    Game().Tap("X2GoldPanel.WatchAdsClick");
    Game().Wait(7);
    EXPECT_EQ(Game().Text("MainUIPanel.goldTxt"), "400");
    EXPECT_THAT(TakeEventNames(), IsSupersetOf({"show_x2_daily_reward_popup", "reward_show_x2_daily_reward"}));
    Restart();
    EXPECT_EQ(Profile().Gold(), 400u);
}

TEST_F(DailyRewardTest, GoldDoubledByAVideoSurvivesACrashRightAfterIt)
{
    StartOnTile(0);
    ClaimTile();
    Game().Until("X2GoldPanel.WatchAdsClick", 2);
    Game().Tap("X2GoldPanel.WatchAdsClick");
    Game().Wait(7);
    Game().Kill();
    Start();
    // The doubled 400 replaces the 200 that was owed; 600 would mean that the start had paid both.
    EXPECT_EQ(Profile().Gold(), 400u);
    EXPECT_FALSE(IsOffered());
}

TEST_F(DailyRewardTest, AClaimIsPaidOnceWhereverACrashFalls)
{
    StartOnTile(0);
    ClaimTile();
    Game().Kill();
    Start();
    // The doubling was never answered, so the start pays the plain 200, and the day counts as
    // claimed.
    EXPECT_EQ(Profile().Gold(), 200u);
    EXPECT_FALSE(IsOffered());

    Restart(Day);
    ClaimTile();
    Game().Until("UpgradeTroopSummonPanel", 2);
    Game().Kill();
    Start();
    EXPECT_EQ(Count(SoldierType::Archer), 3);
    EXPECT_FALSE(IsOffered());
}

} // namespace
} // namespace Pellmark
