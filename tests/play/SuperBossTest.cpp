/*
 * Follows the super boss through its cycle of Coming, Leaving and WaitToShow and through the
 * fights that can start while it is Leaving. The cycle runs on in the background, during battles
 * and while the game is closed, so the tests move it by Background, Wait or Restart and then
 * compare the state and the seconds left. Winning moves it on to the rest and raises
 * SuperBossCount, which selects the next boss; losing changes neither. The last test needs no game
 * and checks the boss table alone.
 */
#include "battle/controller/BattleController.h"
#include "battle/superboss/SuperBossController.h"
#include "battle/superboss/SuperBossData.h"
#include "battle/superboss/SuperBossProfile.h"
#include "battle/superboss/SuperBossUI.h"
#include "battle/units/Soldier.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/home/MainRightUIPanel.h"
#include "shell/home/MainUIPanel.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

using testing::Contains;

constexpr std::string_view BossButton = "SuperBossUI.FightSuperBoss";
constexpr std::string_view CountDown = "SuperBossUI.countDownTxt";
constexpr int StartWave = 20;
// The three phases follow one another as 600 s Coming, 300 s Leaving and 300 s WaitToShow, so a
// full round takes 1200 s. The sums in the tests below rest on these lengths.
constexpr int ComingTime = 600;
constexpr int LeavingTime = 300;
constexpr int WaitTime = 300;

class SuperBossTest : public PlayTest {
protected:
    static SuperBossProfile& Boss() { return *Profile().superBossProfile; }
    static SuperBossController& Module() { return *Controller().superBossController; }
    static const SuperBossUI& Button() { return Ui().MainRightPanel->superBoss; }

    /// At home, with the boss there to be fought.
    void StartWithBossHere(const Progress& progress = {.waves = StartWave})
    {
        StartAt(progress);
        // One second more than the phase lasts, so that Coming is surely over; the half second
        // after it lets the running game show the change before the state is checked.
        Game().Background(ComingTime + 1);
        Game().Wait(0.5);
        ASSERT_EQ(Boss().State, SuperBossState::Leaving);
    }

    void BeginBossFight()
    {
        Game().Tap(BossButton);
        Game().Until("InBattleBottomUIPanel", 10);
    }
};

TEST_F(SuperBossTest, GivingItUpCountsALostBattleAndLeadsHome)
{
    // Four losses are stored already, so the fight given up below must count as the fifth.
    SetPref("count_lose", 4);
    StartWithBossHere();
    BeginBossFight();
    Game().Tap("MainUIPanel.Retry");
    EXPECT_THAT(DismissPopups(), Contains("SummonSpecialPanel")) << "the fifth loss brings the special summon";
    EXPECT_FALSE(Game().IsShown("PvpUIPanel"));
    EXPECT_TRUE(Game().CanTap(FightButton));
}

TEST_F(SuperBossTest, ItStaysAwayUntilEnoughWavesAreWon)
{
    StartAt({.waves = StartWave - 1});
    EXPECT_EQ(Boss().State, SuperBossState::Off);
    EXPECT_THAT(Game().Texts(CountDown), testing::IsEmpty());

    // The wave won here is the twentieth, and the cycle must begin right away, without a restart.
    WinWave();
    EXPECT_EQ(Boss().State, SuperBossState::Coming);
    EXPECT_NEAR(Boss().CountDownRemainingTime, ComingTime, 2);
    EXPECT_THAT(Game().Texts("SuperBossUI.commingInTxt"), testing::ElementsAre("Coming in"));
    EXPECT_FALSE(Game().CanTap(BossButton));
}

TEST_F(SuperBossTest, ItsCycleComesLeavesRestsAndComesAgain)
{
    StartAt({.waves = StartWave});
    EXPECT_EQ(Game().Text(CountDown), "10m ");
    EXPECT_FALSE(Game().CanTap(BossButton));

    // 598 s pass in the background and the last two in the running game, so the phase ends before
    // its eyes. About 299 s of the next phase are left afterwards, which is why the text begins
    // with 4m 5.
    Game().Background(ComingTime - 2);
    Game().Wait(3);
    EXPECT_EQ(Boss().State, SuperBossState::Leaving);
    EXPECT_TRUE(Game().CanTap(BossButton));
    EXPECT_THAT(Game().Texts("SuperBossUI.leaveInTxt"), testing::ElementsAre("Leaves in"));
    EXPECT_THAT(Game().Text(CountDown), testing::StartsWith("4m 5"));

    Game().Background(LeavingTime);
    Game().Wait(1);
    EXPECT_EQ(Boss().State, SuperBossState::WaitToShow);
    EXPECT_THAT(Game().Texts(CountDown), testing::IsEmpty());

    Game().Background(WaitTime);
    Game().Wait(1);
    EXPECT_EQ(Boss().State, SuperBossState::Coming);
    EXPECT_NEAR(Boss().CountDownRemainingTime, ComingTime, 2);
    EXPECT_TRUE(Game().IsShown("MainRightUIPanel"));
    EXPECT_THAT(Game().Errors(), testing::IsEmpty());
}

TEST_F(SuperBossTest, ItsCycleRunsOnWhileTheGameIsClosed)
{
    StartAt({.waves = StartWave});
    const auto awayFor = [this](SuperBossState state, int left, int seconds) {
        // The phase is written straight into the profile and saved, because the restart loads it
        // from there and then subtracts the time away.
        Boss().State = state;
        Boss().CountDownRemainingTime = left;
        Profile().Save();
        Restart(seconds);
        DismissPopups();
    };
    struct Case {
        SuperBossState state;
        int left;
        int away;
        SuperBossState after;
        int leftAfter;
    };
    using enum SuperBossState;
    // The game reopens Off only to start a new Coming at once.
    for (const Case& c : {Case{Coming, 100, 50, Coming, 50}, Case{Coming, 100, 300, Leaving, 100},
                          Case{Coming, 100, 500, WaitToShow, 200}, Case{Coming, 100, 800, Coming, ComingTime},
                          Case{Leaving, 100, 300, WaitToShow, 100}, Case{Leaving, 100, 400, Coming, ComingTime},
                          Case{WaitToShow, 100, 90, WaitToShow, 10}, Case{WaitToShow, 100, 100, Coming, ComingTime}}) {
        // Time away is taken from one phase after another. Coming with 100 s left and 500 s away
        // uses 100, then the 300 of Leaving, then 100 of WaitToShow, which leaves 200. With 800 s
        // away all three phases end after 700, and the remaining 100 are dropped: a new Coming
        // starts with its full 600. The last case shows that a phase also ends when its time is
        // used up exactly.
        awayFor(c.state, c.left, c.away);
        EXPECT_EQ(Boss().State, c.after) << NameOf(c.state) << " " << c.away;
        EXPECT_NEAR(Boss().CountDownRemainingTime, c.leftAfter, 3) << NameOf(c.state) << " " << c.away;
    }
    Profile().Save();
    EXPECT_EQ(SavedInt("s_boss_s"), static_cast<int>(Coming));
    EXPECT_NEAR(SavedInt("s_boss_c_d"), ComingTime, 3);
}

TEST_F(SuperBossTest, BeatingItBringsOnTheNextBossAfterARest)
{
    StartWithBossHere();
    const std::uint64_t goldBefore = Profile().Gold();
    BeginBossFight();
    EXPECT_THAT(TakeEventNames(), testing::IsSupersetOf({"play_super_boss", "play_level"}));
    EXPECT_FALSE(Button().IsShown());
    ASSERT_EQ(Battle().Enemies().size(), 1u);
    EXPECT_NEAR(Battle().Enemies()[0]->Info.unitHp, Manager().superBossConfig->GetBossData(0).Hp, 1);

    DeployAll();
    Game().WaitFor([] { return Battle().Enemies().empty(); }, 60, "the boss to fall");
    // Once the boss has fallen the fight can no longer be given up, and the win is counted here
    // already, before the result screen. Two frames later the rest has begun.
    EXPECT_FALSE(Game().CanTap("MainUIPanel.Retry"));
    EXPECT_EQ(Boss().SuperBossCount, 1);
    Game().Step(2);
    EXPECT_EQ(Boss().State, SuperBossState::WaitToShow);
    EXPECT_NEAR(Boss().CountDownRemainingTime, WaitTime, 1);

    AwaitResult();
    EXPECT_THAT(TakeEventNames(), Contains("finish_super_boss"));
    LeaveResult();
    DismissPopups();
    EXPECT_GE(Profile().Gold(), goldBefore + 800);
    // A boss fight pays gold but is not a wave, so progress through the waves stands still.
    EXPECT_EQ(Profile().WaveCount, StartWave);
    EXPECT_FALSE(Game().CanTap(BossButton));
    EXPECT_EQ(SavedInt("s_boss_c"), 1);

    // Time away runs the rest out, and the boss only starts coming again when the game is back.
    Restart(WaitTime + ComingTime);
    DismissPopups();
    EXPECT_EQ(Boss().State, SuperBossState::Coming);
    Game().Background(ComingTime);
    Game().Wait(1);
    BeginBossFight();
    // With one boss beaten, the count of 1 picks the second entry of the table, since GetBossData
    // counts from 0.
    EXPECT_NEAR(Battle().Enemies()[0]->Info.unitHp, Manager().superBossConfig->GetBossData(1).Hp, 1);
}

TEST_F(SuperBossTest, AWinThatIsKilledBeforeItsResultIsPaidOnceAndStillRests)
{
    StartWithBossHere();
    const std::uint64_t goldBefore = Profile().Gold();
    const int gemsBefore = Profile().Gem();
    BeginBossFight();
    DeployAll();
    Game().WaitFor([] { return Battle().Enemies().empty(); }, 60, "the boss to fall");
    // The process ends between the fall of the boss and the result screen. The exact sums below
    // would expose both a lost reward and one paid twice.
    Game().Kill();

    // What the boss dropped, without the reel or the video of the result screen that never came.
    Start();
    DismissPopups();
    const SuperBossData boss = Manager().superBossConfig->GetBossData(0);
    EXPECT_EQ(Profile().Gold(), goldBefore + static_cast<std::uint64_t>(boss.Gold));
    EXPECT_EQ(Profile().Gem(), gemsBefore + boss.Gem);
    EXPECT_EQ(Boss().SuperBossCount, 1);
    EXPECT_EQ(Boss().State, SuperBossState::WaitToShow);
    EXPECT_NEAR(Boss().CountDownRemainingTime, WaitTime, 2);
    EXPECT_FALSE(Game().CanTap(BossButton));
}

TEST_F(SuperBossTest, LosingToItChangesNothingInTheCycle)
{
    StartWithBossHere({.waves = StartWave, .army = {{SoldierType::Swordman, 3, 1}}});
    BeginBossFight();
    Game().Tap(DeployCard);
    AwaitResult();
    EXPECT_EQ(Game().Text("GameOverUIPanel.nextTxt"), "Retry");
    EXPECT_FALSE(Game().CanTap("MainUIPanel.Retry"));
    LeaveResult();
    DismissPopups();
    // A loss does not use the boss up: the count and the phase stay as they were, and the button
    // answers again for as long as Leaving lasts.
    EXPECT_EQ(Boss().SuperBossCount, 0);
    EXPECT_EQ(Boss().State, SuperBossState::Leaving);
    EXPECT_TRUE(Game().CanTap(BossButton));
    EXPECT_EQ(Controller().State, GameState::PreBattle);
}

TEST_F(SuperBossTest, ItWaitsForTroopsToComeNearButNotForever)
{
    StartWithBossHere({.waves = StartWave, .army = {{SoldierType::Swordman, 2, 1}}});
    BeginBossFight();
    // No card is played, so the boss has troops to wait for but none near. It still has no target
    // after 8.5 s and must have turned to the castle by 11 s.
    Game().Wait(8.5);
    EXPECT_EQ(Battle().Enemies()[0]->TargetType, AttackTargetType::None);
    Game().Wait(2.5);
    EXPECT_EQ(Battle().Enemies()[0]->TargetType, AttackTargetType::Castle);
}

TEST_F(SuperBossTest, WithNobodyLeftToFightItGoesForTheCastleAtOnce)
{
    // With an empty army there is nobody to wait for, so half a second is enough here.
    StartWithBossHere({.waves = StartWave, .army = {}});
    BeginBossFight();
    Game().Wait(0.5);
    EXPECT_EQ(Battle().Enemies()[0]->TargetType, AttackTargetType::Castle);
    AwaitResult();
    LeaveResult();
    EXPECT_EQ(Boss().State, SuperBossState::Leaving);
}

TEST_F(SuperBossTest, APhaseThatChangesInBattleKeepsTheButtonDownAndTheCycleGoesOn)
{
    StartAt({.waves = StartWave});
    // About 3 s of Coming are left when the battle begins, so the 4 s waited below carry the
    // change of phase into the fight.
    Game().Background(ComingTime - 3);
    BeginBattle();
    Game().Wait(4);
    EXPECT_EQ(Boss().State, SuperBossState::Leaving);
    EXPECT_FALSE(Button().IsShown());
    EXPECT_FALSE(Game().CanTap(BossButton));

    // The end of a battle stops the routines of the controller in the very frame that a phase ends.
    Module().countDownProcess.InvokeTerminateCallback();
    // The countdown's callback has just run, and no frame passes before this stop. The move to the
    // next phase must survive it; otherwise the cycle would stand still after the battle.
    Controller().StopSpawnEnemyCoroutine();
    Game().Step(2);
    EXPECT_EQ(Boss().State, SuperBossState::WaitToShow);
    EXPECT_NEAR(Boss().CountDownRemainingTime, WaitTime, 1);
}

TEST(SuperBossConfigTest, PastTheTableTheLastBossGrowsStrongerInNewColours)
{
    SuperBossConfig config;
    for (int level = 1; level <= 3; ++level)
        config.superBossList.push_back({.Level = level, .Color = level, .Hp = 100, .Atk = 10});
    EXPECT_EQ(config.GetBossData(1).Level, 2);
    // Index 3 lies one past the three entries. Each step past the end multiplies health by 1.2, so
    // 100 becomes 120 and then 144, not 140. Attack grows alike, from 10 to 12, while the level
    // simply counts on and the colour leaves that of the last entry.
    const SuperBossData fourth = config.GetBossData(3);
    EXPECT_EQ(fourth.Level, 4);
    EXPECT_FLOAT_EQ(fourth.Hp, 120);
    EXPECT_FLOAT_EQ(fourth.Atk, 12);
    EXPECT_EQ(fourth.Color, 5);
    const SuperBossData fifth = config.GetBossData(4);
    EXPECT_FLOAT_EQ(fifth.Hp, 144);
    EXPECT_EQ(fifth.Color, 1);
}

} // namespace
} // namespace Pellmark
