/*
 * Checks when the special summon appears and what it gives. Won and lost battles are counted
 * separately in storage; a fifth of either kind brings the panel, and showing it sets both
 * counters back to 0. The tests preset the counters, finish or give up a battle, answer the panel
 * with a watched video, a skipped one or a plain close, and restart to see what was saved.
 */
#include "engine/assets/Localization.h"
#include "play/ArmyOffersLook.h"
#include "shell/profile/PlayerProfile.h"

namespace Pellmark {
namespace {

using Platform::AdvertOutcome;

constexpr auto SummonButton = "SummonSpecialPanel.OnClickClaim";
constexpr auto SecondButton = "SummonSpecialPanel.OnClickWatchVideoX2Reward";

class Summon : public ArmyOffersTest {
protected:
    static int Dragons() { return Profile().GetSoldier(SoldierType::Dragon).Count; }

    /// Four of each, so that the next battle brings the offer.
    void StartDue()
    {
        // Four of each is the highest state that brings nothing yet, so whichever way the next
        // battle ends, one counter reaches five.
        SetPref("count_win", 4);
        SetPref("count_lose", 4);
        StartAt({.waves = 15});
    }
};

TEST_F(Summon, FourWinsAndFourLossesAreNotEnough)
{
    SetPref("count_win", 3);
    SetPref("count_lose", 4);
    StartAt({.waves = 15});
    // The fourth win is counted before the check that follows the battle.
    FightToWin();
    LeaveResult();
    EXPECT_THAT(DismissPopups(), testing::Not(testing::Contains("SummonSpecialPanel")));
    Restart();
    EXPECT_EQ(SavedInt("count_win"), 4);
    EXPECT_EQ(SavedInt("count_lose"), 4);
}

TEST_F(Summon, CountersGrowBelowItsWave)
{
    StartAt({.waves = 5});
    WinWave();
    LoseWave();
    Restart();
    EXPECT_EQ(SavedInt("count_win"), 1);
    EXPECT_EQ(SavedInt("count_lose"), 1);
}

TEST_F(Summon, ABattleGivenUpCountsAsALoss)
{
    StartDue();
    BeginBattle();
    Game().Tap("MainUIPanel.Retry");
    EXPECT_THAT(DismissPopups(), testing::Contains("SummonSpecialPanel"));
}

TEST_F(Summon, AFifthWinBringsADragonForAVideo)
{
    StartDue();
    FightToWin();
    LeaveResult();
    UntilOffered(SummonButton);
    Look("SummonSpecialPanel");
    EXPECT_EQ(Game().Text("SummonSpecialPanel.txtDescription"), Localize("T_Summon_One"));

    // A skipped video must give no dragon and leave the panel open, so that the same button can be
    // tried again.
    Game().SetAdvertOutcome(AdvertOutcome::Skip);
    Game().Tap(SummonButton);
    Game().Wait(9);
    EXPECT_EQ(Dragons(), 0);
    EXPECT_TRUE(Game().IsShown("SummonSpecialPanel"));

    Game().SetAdvertOutcome(AdvertOutcome::Watch);
    Game().Tap(SummonButton);
    Game().Wait(9);
    EXPECT_EQ(Dragons(), 1);
    EXPECT_TRUE(Profile().GetSoldier(SoldierType::Dragon).IsUnlocked);
    // The second video is not offered on every run, so the test accepts one dragon or two and
    // compares the restart with whichever number it reached.
    if (Game().CanTap(SecondButton)) {
        Look("SummonSpecialPanel_X2");
        Game().Tap(SecondButton);
        Game().Wait(9);
        EXPECT_EQ(Dragons(), 2);
    }
    EXPECT_FALSE(Game().IsShown("SummonSpecialPanel"));
    const int dragons = Dragons();
    DismissPopups();

    Restart();
    EXPECT_EQ(Dragons(), dragons);
    EXPECT_EQ(SavedInt("count_win"), 0);
    EXPECT_EQ(SavedInt("count_lose"), 0);
}

TEST_F(Summon, ThePopUpQueuedBehindItWaitsUntilItHasClosed)
{
    // The daily reward, turned down at the start, is queued again after the battle, behind the summon.
    SetPref("f_t", 1);
    StartDue();
    FightToWin();
    LeaveResult();
    for (double waited = 0; waited < 15 && !Game().IsShown("SummonSpecialPanel"); waited += 0.25) {
        DismissOneOtherThan("SummonSpecialPanel");
        Game().Wait(0.25);
    }
    // These two seconds give the daily reward time to open too early; a check made at once could
    // pass before it had the chance.
    Game().Wait(2);
    EXPECT_TRUE(Game().CanTap(SummonButton));
    EXPECT_FALSE(Game().IsShown("DailyRewardPanel"));

    Game().Tap("SummonSpecialPanel.Close");
    Game().Until("DailyRewardPanel", 2);
    EXPECT_FALSE(Game().IsShown("SummonSpecialPanel"));
}

TEST_F(Summon, CanBeClosedWithoutAVideo)
{
    StartDue();
    FightToLoss();
    LeaveResult();
    UntilOffered(SummonButton);
    Game().Tap("SummonSpecialPanel.Close");
    Game().Wait(1);
    EXPECT_FALSE(Game().IsShown("SummonSpecialPanel"));
    EXPECT_EQ(Dragons(), 0);
    DismissPopups();
    Restart();
    // Turning the offer down uses it up as well: the fifth loss is not kept, and counting begins
    // again from 0.
    EXPECT_EQ(SavedInt("count_lose"), 0);
    EXPECT_EQ(Dragons(), 0);
}

} // namespace
} // namespace Pellmark
