/*
 * Plays battles to take the battle chest through its seasons: progress, claims, the change of
 * season and the reading of incomplete stored data. StartTheChest wins the battle that opens it,
 * and later victories reach rows of two rewards each, by kills or, after UseWinTrack, by battles
 * won. Gold is paid on claiming, but soldiers only when the panel closes, so tests open and close
 * it explicitly around their checks. Time spent in the background, away between two runs and in
 * play affects the season differently, and the tests use all three.
 */
#include "economy/battlechest/BattleChestController.h"
#include "economy/battlechest/BattleChestData.h"
#include "economy/battlechest/BattleChestProfile.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/profile/PlayerProfile.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

constexpr auto Widget = "BattleChest.Click";
constexpr auto Cell = "BattleChestRewardInfo.OnRewardClick";
constexpr auto ClaimAll = "BattleChestPanel.Claim";
constexpr auto CloseButton = "BattleChestPanel.Close";

// The cells of a row, in layout order.
constexpr int Normal = 0;
// Cells are numbered on through the rows, two to a row, so 2 + Normal is the first cell of the
// second row.
constexpr int Premium = 1;

class BattleChestTest : public PlayTest {
protected:
    // Called before StartTheChest, so that the setting is in place when the game starts.
    void UseWinTrack() { SetRemote("battle_chest_type", 0); }

    /// From the wave that opens the chest, wins the battle that starts it.
    void StartTheChest()
    {
        SetRemote("is_special_offer_view", false);
        SetRemote("is_lucky_spin_view", false);
        StartAt({.waves = 10});
        // The widget is missing at ten waves and appears only after the next victory.
        EXPECT_FALSE(Game().CanTap(Widget));
        WinWave();
        ASSERT_TRUE(Game().CanTap(Widget));
        EXPECT_TRUE(Chest().Season().IsRunning());
        EXPECT_EQ(Chest().Season().Seasison, 0);
    }

    void Open()
    {
        Game().Tap(Widget);
        Game().Until("BattleChestPanel", 2);
    }

    void Close()
    {
        Game().Tap(CloseButton);
        // Closing is what hands over claimed soldiers, so they are counted only after this wait.
        Game().Wait(0.6);
    }

    static int Count(SoldierType type) { return Profile().GetSoldier(type).Count; }
    static int FullSeason() { return Config().BattleChestDurationInSecs; }
};

TEST_F(BattleChestTest, KillsReachALevelWhoseTwoRewardsArePaidOnceAndTroopsOnlyAtClosing)
{
    StartTheChest();
    Open();
    EXPECT_THAT(Game().Events(),
                testing::Contains(Vantor::Platform::ReportedEvent{"battle_chest_click", {{"click", "click"}}}));
    // Seasons are stored from zero and shown from one: Seasison 0 reads "Season 1".
    EXPECT_EQ(Game().Text("BattleChestPanel.seasisonTxt"), "Season 1");
    EXPECT_EQ(Chest().Season().RewardIndex, 0);
    Close();

    // Killing the whole wave passes the first level's target.
    WinWave();
    EXPECT_EQ(Chest().Season().RewardIndex, 1);
    // What remains after a level is passed must lie below the next target, or a further level
    // would already be due.
    EXPECT_LT(Chest().Season().KillEnemyNumber, Chest().GetTotalEnemy());

    const std::uint64_t gold = Profile().Gold();
    const ChestInfo2 normal = Chest().RewardAt({0, ChestLane::Normal});
    const ChestInfo2 premium = Chest().RewardAt({0, ChestLane::Premium});
    // The checks below read Gold from one reward and the soldier fields from the other, which
    // means something only for these two types.
    ASSERT_EQ(normal.chestType, BattleChestRewardType::Gold);
    ASSERT_EQ(premium.chestType, BattleChestRewardType::Solider);
    const int troops = Count(premium.SoliderType);

    Open();
    Game().Tap(Cell, Normal);
    // The repeated tap, the later ClaimAll and the tap on a cell of the unreached second row must
    // all pay nothing.
    Game().Tap(Cell, Normal);
    Game().Tap(Cell, Premium);
    Game().Tap(ClaimAll);
    Game().Tap(Cell, 2 + Normal);
    Game().Wait(2);
    EXPECT_EQ(Profile().Gold(), gold + static_cast<std::uint64_t>(normal.Gold));
    EXPECT_EQ(Count(premium.SoliderType), troops);
    Close();
    // For a soldier reward, SoliderLevel is the number of soldiers that are added.
    EXPECT_EQ(Count(premium.SoliderType), troops + premium.SoliderLevel);

    // A claimed soldier is owed until the panel closes, even across a crash.
    while (Chest().Season().RewardIndex < 2)
        WinWave();
    const ChestInfo2 second = Chest().RewardAt({1, ChestLane::Normal});
    ASSERT_EQ(second.chestType, BattleChestRewardType::Solider);
    const int before = Count(second.SoliderType);
    Open();
    Game().Tap(Cell, 2 + Normal);
    // The panel is still open, so the soldiers are claimed but not yet handed over; the next start
    // has to do it.
    Game().Kill();
    Start();
    DismissPopups();
    EXPECT_EQ(Count(second.SoliderType), before + second.SoliderLevel);

    Restart();
    DismissPopups();
    const std::uint64_t after = Profile().Gold();
    Open();
    // These three cells were claimed before the restart. Tapping them again shows that the claims
    // themselves were stored, not only what they paid.
    Game().Tap(Cell, Normal);
    Game().Tap(Cell, Premium);
    Game().Tap(Cell, 2 + Normal);
    Close();
    EXPECT_EQ(Profile().Gold(), after);
    EXPECT_EQ(Count(premium.SoliderType), troops + premium.SoliderLevel);
    EXPECT_EQ(Count(second.SoliderType), before + second.SoliderLevel);
}

TEST_F(BattleChestTest, ASeasonEndingInPlayClearsTheRowsAndItsSuccessorWaitsForTheNextStart)
{
    StartTheChest();
    WinWave();
    ASSERT_EQ(Chest().Season().RewardIndex, 1);

    // A pause does not eat the season's time; a restart takes off the time away.
    const int left = Chest().Season().SeasisonDurationInSecs;
    // Ten minutes in the background must leave the remaining time as it was, to within a second.
    Game().Background(600);
    EXPECT_NEAR(Chest().Season().SeasisonDurationInSecs, left, 1);
    Restart(left - 100);
    DismissPopups();
    EXPECT_NEAR(Chest().Season().SeasisonDurationInSecs, 100, 2);
    Open();
    // About 100 seconds are left, so the season ends while its panel is open, and the panel must
    // change to the new one by itself.
    Game().Wait(101);
    EXPECT_EQ(Game().Text("BattleChestPanel.seasisonTxt"), "Season 2");
    EXPECT_EQ(Chest().Season().RewardIndex, 0);
    EXPECT_EQ(Chest().StateOf({0, ChestLane::Normal}), ClaimState::Locked);
    const std::uint64_t gold = Profile().Gold();
    Game().Tap(Cell, Normal);
    EXPECT_EQ(Profile().Gold(), gold);
    Close();

    Game().Wait(30);
    // Thirty seconds of play have taken nothing off: the new season's clock stands still until the
    // game is started again.
    EXPECT_EQ(Chest().Season().SeasisonDurationInSecs, FullSeason());

    // The second season shows its own rewards, but its targets still follow the first season's table.
    const float firstRate = Manager().BattleChestData2Session1->battleChestInfoList.front().Rate;
    // The product is cut to a whole number and is at least 1: a rate of 0.5 with 25 enemies gives
    // 12.
    EXPECT_EQ(Chest().GetTotalEnemy(),
              std::max(1, static_cast<int>(firstRate * static_cast<float>(Chest().Season().TotalEnemyInWave))));
    Restart(60);
    DismissPopups();
    // The restart sets the clock going and already counts the 60 seconds away.
    EXPECT_NEAR(Chest().Season().SeasisonDurationInSecs, FullSeason() - 60, 2);

    // However long the game was closed, one season passes.
    Restart(10.0 * FullSeason());
    DismissPopups();
    // Ten season lengths away move the number on by one only, from 1 to 2, and none of the surplus
    // time is taken from the new season.
    EXPECT_EQ(Chest().Season().Seasison, 2);
    EXPECT_EQ(Chest().Season().SeasisonDurationInSecs, FullSeason());
}

TEST_F(BattleChestTest, WinsReachTiersThatClaimAllPaysInRowOrder)
{
    UseWinTrack();
    StartTheChest();
    const int target = Chest().WinTarget(0);
    while (Chest().Season().WinBattle < target)
        WinWave();
    // The label sets the wins so far against the next tier's target: with targets of 3 and 7, it
    // reads "3/7" once the first is reached.
    EXPECT_EQ(Game().Text("BattleChest.battleWinTxt"), fmt::format("{}/{}", target, Chest().WinTarget(1)));

    const std::uint64_t gold = Profile().Gold();
    Open();
    Game().Tap(ClaimAll);
    // The second tap finds nothing left to claim in the reached row, so the gold below is added
    // once.
    Game().Tap(ClaimAll);
    Game().Wait(2);
    EXPECT_EQ(Chest().StateOf({0, ChestLane::Normal}), ClaimState::Claimed);
    EXPECT_EQ(Chest().StateOf({0, ChestLane::Premium}), ClaimState::Claimed);
    EXPECT_EQ(Chest().StateOf({1, ChestLane::Normal}), ClaimState::Locked);
    EXPECT_EQ(Profile().Gold(), gold + static_cast<std::uint64_t>(Chest().RewardAt({0, ChestLane::Normal}).Gold));
    Close();
}

TEST_F(BattleChestTest, AShortStoredClaimListIsPaddedAndKeepsItsClaims)
{
    UseWinTrack();
    StartTheChest();
    const int wins = Chest().WinTarget(1);
    // The game is shut down before its stored values are changed, so the next start reads the
    // changed ones.
    Game().Quit();
    SetPref("b_c_c_i", R"([{"IndexReward":0,"IsFreeClaim":true,"IsVipClaim":false}])");
    // Enough wins for the second tier, whose claim entry is absent from the stored list. It must
    // come out as Ready, which shows that added entries count as unclaimed.
    SetPref("b_c_w_l", wins);
    Start();
    DismissPopups();

    EXPECT_EQ(std::ssize(Chest().Season().BattleChestClaimInfoList), BattleChestProfile::TierCount());
    EXPECT_EQ(Chest().StateOf({0, ChestLane::Normal}), ClaimState::Claimed);
    EXPECT_EQ(Chest().StateOf({0, ChestLane::Premium}), ClaimState::Ready);
    EXPECT_EQ(Chest().StateOf({1, ChestLane::Normal}), ClaimState::Ready);
}

TEST_F(BattleChestTest, ATargetOfNoEnemiesStillNeedsAKill)
{
    StartTheChest();
    Game().Quit();
    SetPref("t_t_e_w", 0);
    Start();
    DismissPopups();
    // No enemies would give a target of 0, which zero kills already meet. Raised to 1, it keeps
    // the first level closed until something is killed.
    EXPECT_EQ(Chest().GetTotalEnemy(), 1);
    Open();
    EXPECT_EQ(Chest().Season().RewardIndex, 0);
    Close();
}

} // namespace
} // namespace Pellmark
