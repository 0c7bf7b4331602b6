/*
 * Plays the special offer through the driven game: its icon and panel, the purchase, the countdown
 * and the switch from one package to the other. Stored preferences are set before the start that
 * is to read them, and the tests then act by taps, battles and restarts. Results are read from the
 * live profile and, through SavedInt, from storage. After a restart DismissPopups comes before any
 * look at the icon, so that a pop-up on top cannot be what blocks the tap.
 */
#include "economy/specialoffer/SpecialOfferController.h"
#include "economy/specialoffer/SpecialOfferProfile.h"
#include "shell/core/GameController.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

using testing::Contains;

constexpr std::string_view Icon = "SpecialOffer.Click";
constexpr std::string_view TakeButton = "SpecialOfferPanel.BuyOfferClick";
constexpr int Period = 1800;
/// The waves of the first two levels; the offer opens with the third.
constexpr int WavesBeforeOffer = 13;

class SpecialOfferTest : public PlayTest {
protected:
    static SpecialOfferProfile& Offer() { return *Profile().specialOfferProfile; }

    void OpenOffer()
    {
        Game().Until(Icon, 1);
        Game().Tap(Icon);
        Game().Until("SpecialOfferPanel", 1);
    }

    /// Leaves the game with that much of the period left, and comes back.
    void SkipTo(int secondsLeft)
    {
        // The time away is what the countdown must lose: with 1800 s left, SkipTo(20) closes the
        // game for 1780 s. Dismissing the pop-ups may use up a little more, so callers should
        // allow a few seconds below the target.
        Restart(Offer().CountDownRemaining - secondsLeft);
        DismissPopups();
    }
};

TEST_F(SpecialOfferTest, ItsPackageCanBeTakenOnlyOnce)
{
    StartAt({.waves = WavesBeforeOffer});
    OpenOffer();
    EXPECT_THAT(TakeEventNames(), Contains("special_offer_click"));
    EXPECT_THAT(Game().Texts("SpecialCardItem.countTxt"), testing::ElementsAre("x4", "x1", "x3"));
    Game().Tap(TakeButton);
    // The tap has already taken the package, so a second take must report false and pay nothing;
    // the gold and the single dragon below confirm it after a restart.
    EXPECT_FALSE(Controller().SpecialOffectController->OnOfferTaken());
    EXPECT_FALSE(Ui().HasQueuedPopups());

    // Before the countdown has noticed.
    Restart();
    DismissPopups();
    EXPECT_FALSE(Game().CanTap(Icon));
    EXPECT_EQ(Profile().Gold(), 1500u);
    EXPECT_EQ(Profile().GetSoldier(SoldierType::Dragon).Count, 1);
    EXPECT_EQ(SavedInt("f_o_s_o"), 1);
    EXPECT_EQ(SavedInt("i_p_s_o_2"), 1);
    EXPECT_FALSE(Controller().SpecialOffectController->CheckStartSpecialOffer(true));
}

TEST_F(SpecialOfferTest, TheOtherPackageIsTakenTheSameWay)
{
    // A stored 1 brings the other package, with other counts and an Angel in place of the Dragon.
    SetPref("s_o_type", 1);
    StartAt({.waves = WavesBeforeOffer});
    OpenOffer();
    EXPECT_THAT(Game().Texts("SpecialCardItem.countTxt"), testing::ElementsAre("x3", "x1", "x2"));
    Game().Tap(TakeButton);
    Game().Until("ShopRewardUIPanel.OnClaimClick", 5);
    Game().Tap("ShopRewardUIPanel.OnClaimClick");
    Game().Wait(2);
    EXPECT_EQ(Profile().Gold(), 2000u);
    EXPECT_EQ(Profile().GetSoldier(SoldierType::Angel).Count, 1);
    EXPECT_TRUE(Offer().IsOffer1Taken);
    EXPECT_FALSE(Game().CanTap(Icon));
}

TEST_F(SpecialOfferTest, ItsTimeRunsWhileClosedButNotWhilePausedAndItsEndWithdrawsIt)
{
    StartAt({.waves = WavesBeforeOffer});
    Game().Background(600);
    EXPECT_NEAR(Offer().CountDownRemaining, Period, 10);

    SkipTo(20);
    EXPECT_NEAR(Offer().CountDownRemaining, 15, 5);
    EXPECT_EQ(Offer().SpecialOfferShowCount, 1);
    OpenOffer();
    // Between 10 and 20 s are left by now, so 21 s outlast the countdown and the panel must close
    // by itself.
    Game().WaitFor([this] { return !Game().IsShown("SpecialOfferPanel"); }, 21, "the offer to close");
    DismissPopups();
    EXPECT_FALSE(Game().CanTap(Icon));
    EXPECT_EQ(Profile().Gold(), 0u);

    // The next day's is left waiting in the queue.
    Restart(24 * 3600);
    SkipTo(20);
    Game().Wait(21);
    EXPECT_EQ(Offer().SpecialOfferShowCount, 2);
    EXPECT_FALSE(Ui().HasQueuedPopups());
}

TEST_F(SpecialOfferTest, ANewPeriodWaitsForMidnight)
{
    options.now += std::chrono::hours(13);
    StartAt({.waves = WavesBeforeOffer});
    // 3500 s outlast the 1800 s of the first offer, yet midnight is still ahead, so nothing runs.
    // Another 200 s cross it.
    Restart(3500);
    EXPECT_FALSE(Offer().SpecialOfferIsRunning());
    Restart(200);
    EXPECT_TRUE(Offer().SpecialOfferIsRunning());
    EXPECT_EQ(Offer().SSpecialOfferType, SpecialOfferType::SpecialOffer1);

    SetRemote("is_special_offer_view", false);
    Restart();
    DismissPopups();
    EXPECT_FALSE(Game().CanTap(Icon));
}

TEST_F(SpecialOfferTest, FinishingALevelBringsIt)
{
    StartAt({.waves = WavesBeforeOffer - 1});
    EXPECT_FALSE(Game().CanTap(Icon));
    FightToWin();
    LeaveResult();
    EXPECT_THAT(DismissPopups(), Contains("SpecialOfferPanel"));
    EXPECT_TRUE(Game().CanTap(Icon));
}

TEST_F(SpecialOfferTest, ThreeLostOrAbandonedBattlesBringIt)
{
    SetPref("s_p_o_t_d", std::numeric_limits<int>::max());
    StartAt({.waves = WavesBeforeOffer});
    LoseWave();
    for (const bool isDue : {false, true}) {
        // LoseWave was the first loss. Giving up here adds a second, which brings nothing, and
        // then a third, which must bring the panel exactly once.
        BeginBattle();
        Game().Tap("MainUIPanel.Retry");
        EXPECT_EQ(std::ranges::count(DismissPopups(), "SpecialOfferPanel") == 1, isDue);
    }
}

TEST_F(SpecialOfferTest, UntakenPackagesTakeTurns)
{
    StartAt({});
    std::string shown;
    for (int period = 1; period <= 8; ++period) {
        ++Offer().SpecialOfferShowCount;
        shown += Offer().SSpecialOfferType == SpecialOfferType::SpecialOffer1 ? '1' : '2';
        Offer().ChooseNextOffer();
    }
    // Package 1 comes twice running, in periods 2 and 3; from there on the two alternate.
    EXPECT_EQ(shown, "21121212");
}

} // namespace
} // namespace Pellmark
