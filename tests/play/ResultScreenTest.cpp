/*
 * Plays the battle result screen through wins, losses and other battle types, and compares what it
 * shows with what reaches the profile and the save. A result is first decided, which records it
 * and owes the reward; the screen then opens, its reel multiplies the amounts, a watched video
 * triples them, and closing the screen pays them out. The helpers reach into the running game, so
 * a test starts one before calling them, and sets the remote values it needs before that start.
 * Several tests end the game partway and start it again, to check that the reward is paid once.
 */
#include "battle/controller/BattleController.h"
#include "battle/pvp/PvpController.h"
#include "battle/pvp/PvpProfile.h"
#include "battle/result/GameOverUIPanel.h"
#include "economy/xgold/XGoldOdds.h"
#include "shell/core/GameController.h"
#include "shell/core/GameManager.h"
#include "shell/data/GameConfiguration.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerProfile.h"
#include "shell/ui/UIMainManager.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

using testing::ElementsAre;

constexpr auto Video = "GameOverUIPanel.WatchVideo";

/// Opens the result screen as a battle would, with a reel that always stops on its middle outcome.
class ResultScreenTest : public PlayTest {
protected:
    // Set before any game starts. The three weights belong to the three outcomes, so all the
    // chance lies on the second, which doubles the reward. A test that wants another outcome sets
    // the key again before its own start, as the boss win does.
    ResultScreenTest() { SetRemote("xgold_percent", "0,1,0"); }

    // Wave indices count from zero, so the last wave is the size of the list minus one. This moves
    // the index alone: WaveCount and the level stay as they were.
    static void GoToBossWave() { Profile().WaveIndex = static_cast<int>(Manager().levelData.WaveList.size()) - 1; }

    /// Decides the battle, and opens the screen at once.
    static void Open(bool isWin, int gold, int gem)
    {
        Decide(isWin, gold, gem);
        Ui().GameOverUiPanel->SetInfo(isWin, gold, gem);
    }

    // The first half of Open, kept apart so that a test can end the game between the decision and
    // the screen. The reward is already owed after this call: a game killed here pays the plain
    // amount, without the reel, at its next start.
    static void Decide(bool isWin, int gold, int gem)
    {
        // A win on an ordinary wave goes straight back to PreBattle, while a loss or a win on the
        // level's last wave stays Finished. The wave is looked at before the result is recorded,
        // since a recorded win is a step past that wave.
        Controller().State = isWin && !Manager().IsLastWaveOfLevel() ? GameState::PreBattle : GameState::Finished;
        Ui().GameOverUiPanel->RecordResultAndOweReward(isWin, gold, gem);
    }

    // Next cannot be tapped while the reel spins, so waiting for it is waiting for the reel to
    // stop. A lost PvP battle never offers Next, so its tests call Open instead.
    void OpenAndSpin(bool isWin, int gold, int gem)
    {
        Open(isWin, gold, gem);
        Game().Until(NextButton, 3);
    }

    void WatchVideo()
    {
        Game().Tap(Video);
        // Next was already up when the video was tapped. Without this pause the wait below could
        // be met by that same button before the video has begun.
        Game().Wait(0.5);
        Game().Until(NextButton, 10);
    }

    // Waits for the screen to be fully hidden, as the reward reaches the profile with the closing.
    // A check of the gold straight after the tap could come too early.
    void Leave(std::string_view button = NextButton)
    {
        Game().Tap(button);
        Game().WaitFor([] { return Ui().GameOverUiPanel->UiElement().IsFullyHidden(); }, 10, "the screen to close");
    }

    /// Ends the game as a kill or as a quit, and starts it again on the same save.
    void EndAndStartAgain(bool isKilled)
    {
        if (isKilled)
            Game().Kill();
        else
            Game().Quit();
        Start();
    }

    std::string ShownGold() { return Game().Text("GameOverUIPanel.goldTxt"); }
};

TEST_F(ResultScreenTest, AWinIsMultipliedTripledAndGrantedWhenTheScreenCloses)
{
    StartAt({});
    Open(true, 40, 2);
    Game().Wait(0.4);
    EXPECT_EQ(ShownGold(), "40");
    EXPECT_FALSE(Game().CanTap(NextButton) || Game().CanTap(Video));

    Game().Until(NextButton, 3);
    // The reel turns 40 into 80 and the video turns 80 into 240. The 2 gems go the same way, 2 x 2
    // x 3, which is the 12 found in the save below. Nothing is in the profile until the screen
    // closes.
    EXPECT_EQ(ShownGold(), "80");
    WatchVideo();
    EXPECT_EQ(ShownGold(), "240");
    EXPECT_FALSE(Game().CanTap(Video));
    EXPECT_EQ(Profile().Gold(), 0u);
    // The repeated name matters: each expected entry needs an event of its own, so the reel's
    // event must have been sent at least twice, along with one each of the others.
    EXPECT_THAT(TakeEventNames(), testing::IsSupersetOf({"finish_level", "reward_show_xgold_gameover",
                                                         "reward_show_xgold_gameover", "ads_completed"}));

    Leave();
    EXPECT_EQ(SavedString("Gold"), "240");
    EXPECT_EQ(SavedInt("Gem"), 12);
    EXPECT_EQ(SavedInt("w_i"), 1);
    EXPECT_EQ(SavedInt("w_c"), 1);
}

TEST_F(ResultScreenTest, ALossKeepsTheWaveAndASkippedOrMissingVideoAddsNothing)
{
    StartAt({});
    OpenAndSpin(false, 0, 0);
    // A loss that earned nothing still pays a minimum of 5, doubled by the reel to 10. Neither
    // outcome may change that or use up the video button.
    for (const auto outcome : {Platform::AdvertOutcome::Skip, Platform::AdvertOutcome::None}) {
        Game().SetAdvertOutcome(outcome);
        WatchVideo();
        EXPECT_TRUE(Game().CanTap(Video));
        EXPECT_EQ(ShownGold(), "10");
    }
    Leave();
    EXPECT_EQ(Profile().Gold(), 10u);
    EXPECT_EQ(Profile().WaveCount, 0);
    EXPECT_EQ(Controller().State, GameState::PreBattle);
}

TEST_F(ResultScreenTest, TappingNextOverAndOverAdvancesOneWave)
{
    StartAt({});
    Game().Wait(50); // long enough for an interstitial to be due
    OpenAndSpin(true, 40, 0);
    // The click is raised on the button itself, once per step, so it arrives even where a tap
    // would find the button covered or closing. The 300 clicks must still count as one: one wave,
    // and 40 doubled to 80.
    Button& next = Ui().GameOverUiPanel->Find<Button>("nextBut");
    for (int step = 0; step < 300; ++step) {
        next.clicked();
        Game().Step();
    }
    EXPECT_EQ(Profile().WaveCount, 1);
    EXPECT_EQ(Profile().Gold(), 80u);
}

TEST_F(ResultScreenTest, TheShownRewardIsGrantedOnceWheneverTheGameEnds)
{
    struct Moment {
        const char* name;
        std::function<void()> reach;
        int gold;
    };
    // The gold is what each ending adds for a loss worth 10. Before the reel has stopped it is the
    // plain 10, afterwards 20, and 60 once the video has been watched to its end. A video cut
    // short leaves the 20 of the reel.
    const Moment moments[] = {
        {"before the screen", [] { Decide(false, 10, 0); }, 10},
        {"during the spin", [&] { Open(false, 10, 0), Game().Wait(0.8); }, 10},
        {"during the video", [&] { OpenAndSpin(false, 10, 0), Game().Tap(Video), Game().Wait(1); }, 20},
        {"after the video", [&] { OpenAndSpin(false, 10, 0), WatchVideo(); }, 60},
        {"during the hide", [&] { OpenAndSpin(false, 10, 0), Game().Tap(NextButton); }, 20},
        {"after the hide", [&] { OpenAndSpin(false, 10, 0), Leave(); }, 20},
    };

    StartAt({});
    // One save runs through all twelve endings, so this total grows with each. A reward paid twice
    // or lost shows at the moment that caused it, and the ASSERT stops there because later totals
    // would be off too.
    std::uint64_t expected = 0;
    for (const Moment& moment : moments) {
        for (const bool isKilled : {true, false}) {
            moment.reach();
            EndAndStartAgain(isKilled);
            expected += moment.gold;
            ASSERT_EQ(Profile().Gold(), expected) << moment.name << (isKilled ? ", killed" : ", quit");
        }
    }
}

TEST_F(ResultScreenTest, AWinAndTheStepPastItsWaveAreKeptTogetherWheneverTheGameEnds)
{
    struct Moment {
        const char* name;
        std::function<void()> reach;
        int gold;
        int gems;
    };
    // A win worth 40 gold and 1 gem follows the same rule: plain before the reel stops, then 80
    // and 2, and 240 and 6 after the video.
    const Moment moments[] = {
        {"before the screen", [] { Decide(true, 40, 1); }, 40, 1},
        {"during the spin", [&] { Open(true, 40, 1), Game().Wait(0.8); }, 40, 1},
        {"after the video", [&] { OpenAndSpin(true, 40, 1), WatchVideo(); }, 240, 6},
        {"during the hide", [&] { OpenAndSpin(true, 40, 1), Game().Tap(NextButton); }, 80, 2},
        {"after the hide", [&] { OpenAndSpin(true, 40, 1), Leave(); }, 80, 2},
    };

    // Ten wins in a row, the sixth of them at the first level's boss.
    StartAt({});
    std::uint64_t gold = 0;
    int gems = 0;
    int waves = 0;
    for (const Moment& moment : moments) {
        for (const bool isKilled : {true, false}) {
            // Both are read before the win, which changes them. On the last wave of a level the
            // index is taken as -1, so that wave + 1 gives 0, the first wave of the next level,
            // and one check serves both cases.
            const int level = Profile().GameLevel;
            const int wave = Manager().IsLastWaveOfLevel() ? -1 : Profile().WaveIndex;
            moment.reach();
            EndAndStartAgain(isKilled);
            gold += moment.gold;
            gems += moment.gems;
            ++waves;
            const std::string when = std::string(moment.name) + (isKilled ? ", killed" : ", quit");
            ASSERT_EQ(Profile().Gold(), gold) << when;
            ASSERT_EQ(Profile().Gem(), gems) << when;
            ASSERT_EQ(Profile().WaveCount, waves) << when;
            ASSERT_EQ(Profile().GameLevel, wave < 0 ? level + 1 : level) << when;
            ASSERT_EQ(Profile().WaveIndex, wave + 1) << when;
        }
    }
}

TEST_F(ResultScreenTest, AWonPvpFightThatIsKilledBeforeItsResultHasBeatenItsOpponent)
{
    StartAt({.waves = 30});
    PvpController& pvp = *Controller().PvpTotalController;
    // A single swordsman of level 1 stands in for the weaker opponent's army, so that deploying
    // everything is sure to win. It is put in place before the PvP list is opened.
    pvp.WeakerEnemySoldiers = {{.Type = SoldierType::Swordman, .IsUnlocked = true, .Level = 1, .Count = 1}};
    Game().Tap("PvpIcon.Click");
    Game().Until("PvpUIPanel", 2);
    Game().Tap("PlayerItemInfo.FightBattle", 2);
    Game().Until("InBattleBottomUIPanel", 10);
    DeployAll();
    // Waits for the state alone and not for the result screen, so that the kill falls between the
    // decision and the closing that would normally pay the reward.
    Game().WaitFor([] { return Controller().State != GameState::InBattle; }, 60, "the fight to be decided");
    Game().Kill();

    Start();
    EXPECT_EQ(Profile().Gem(), Config().pvpRewardGem);
    EXPECT_TRUE(Profile().pvpProfile->OpponentOf(PlayerType::Weaker)->IsWin);
    EXPECT_EQ(Profile().pvpProfile->userInfo.WinNumber, 1);
    EXPECT_EQ(Profile().WaveCount, 30);
}

TEST_F(ResultScreenTest, WinningTheBossWavePaysMoreStartsTheNextLevelAndAsksForARating)
{
    SetRemote("is_increase_boss_reward", true);
    SetRemote("xgold_percent", "0,0,1");
    StartAt({});
    GoToBossWave();
    OpenAndSpin(true, 40, 2);
    Leave();
    // Here 40 gold and 2 gems both come out five times as large, with the reel on its third
    // outcome and the boss increase switched on.
    EXPECT_EQ(SavedString("Gold"), "200");
    EXPECT_EQ(SavedInt("Gem"), 10);
    EXPECT_EQ(SavedInt("game_level"), 2);
    EXPECT_EQ(SavedInt("w_i"), 0);
    EXPECT_EQ(SavedInt("s_r_c"), 1);

    Game().Until("RatePanel.LoveIt", 3);
    Game().Tap("RatePanel.LoveIt");
    EXPECT_THAT(Game().Platform().device.openedUrls, ElementsAre("https://store.example/pellmark"));
    GoToBossWave();
    EXPECT_FALSE(Profile().CheckEndWaveInLevel());
}

TEST_F(ResultScreenTest, LosingTheBossWavePaysAShareOfItsWorthInPlaceOfAnyGold)
{
    struct Case {
        int percent;
        int gold;
        int gem;
    };
    // The share takes the place of the minimum too, so that a share of nothing pays no gold.
    StartAt({});
    // With 35 percent the wave's share is paid whether the battle earned 1 gold or none. With 0 or
    // -10 it is nothing, and even the 40 gold earned is dropped. The last case has gems to show
    // instead.
    for (const Case c : {Case{35, 1, 0}, Case{35, 0, 0}, Case{0, 0, 0}, Case{-10, 40, 0}, Case{0, 0, 3}}) {
        SCOPED_TRACE(fmt::format("{} %, {} gold, {} gems", c.percent, c.gold, c.gem));
        SetRemote("gold_bonus_percent_boss", c.percent);
        Restart();
        DismissPopups();
        GoToBossWave();
        const std::uint64_t gold = Profile().Gold();
        const int gems = Profile().Gem();
        const auto share =
            static_cast<std::uint64_t>(Manager().GetCurrentWaveTotalGold() * std::max(c.percent, 0) / 100);
        // Makes sure that the wave is worth enough for 35 percent to be more than zero; otherwise
        // the cases with and without a share would look alike and prove nothing.
        ASSERT_EQ(share > 0, c.percent > 0);

        OpenAndSpin(false, c.gold, c.gem);
        const std::vector<std::string> goldRow = Game().Texts("GameOverUIPanel.goldTxt");
        // The gold row is left out when there is no gold but there are gems. With neither, the row
        // stays and reads 0.
        if (share == 0 && c.gem > 0)
            EXPECT_THAT(goldRow, testing::IsEmpty());
        else
            EXPECT_THAT(goldRow, ElementsAre(std::to_string(2 * share)));
        Leave();
        EXPECT_EQ(Profile().Gold() - gold, 2 * share);
        EXPECT_EQ(Profile().Gem() - gems, 2 * c.gem);
        EXPECT_EQ(Profile().GameLevel, 1);
        EXPECT_EQ(Profile().ShowRateCount, 0);
    }
}

TEST_F(ResultScreenTest, ALossAtTheBossWaveShowsWhatItPaysAndPaysTheShareOnlyForTheWaveItself)
{
    struct Case {
        BattleType battleType;
        int gem;
        std::string_view exit;
    };
    StartAt({});
    GoToBossWave();
    // Worked out once for all three cases, which holds because a loss leaves the wave index where
    // it is.
    const int share = static_cast<int>(Manager().GetCurrentWaveTotalGold() * Remote().GoldPercentBonusBossWave / 100);
    // The reel doubles what it is shown, except after a PvP loss, which has none.
    const auto expected = [share](const Case& c) {
        // The share belongs to the normal battle alone. The others pay their own minimum although
        // the wave index stands at the boss: 5 for PvP, and 50 doubled to 100 for the super boss.
        switch (c.battleType) {
        case BattleType::Normal:
            return 2 * share;
        case BattleType::Pvp:
            return 5;
        default:
            return 2 * 50;
        }
    };
    for (const Case& c :
         {Case{BattleType::Normal, 3, NextButton}, Case{BattleType::Pvp, 0, "GameOverUIPanel.ShopClick"},
          Case{BattleType::SuperBoss, 0, NextButton}}) {
        SCOPED_TRACE(NameOf(c.battleType));
        const std::uint64_t before = Profile().Gold();
        Battle().battleType = c.battleType;
        Open(false, 0, c.gem);
        Game().WaitFor([this, &c] { return Game().CanTap(c.exit); }, 5, "a way out");
        EXPECT_THAT(Game().Texts("GameOverUIPanel.goldTxt"), ElementsAre(std::to_string(expected(c))));
        Leave(c.exit);
        EXPECT_EQ(Profile().Gold() - before, static_cast<std::uint64_t>(expected(c)));
        // Leaving a PvP loss opens the shop, which has to go before the next battle's screen.
        DismissPopups();
    }
}

TEST_F(ResultScreenTest, OtherBattlesPayTheirMinimumAndLeaveTheCampaignAlone)
{
    StartAt({});
    Battle().battleType = BattleType::SuperBoss;
    OpenAndSpin(true, 0, 0);
    Leave();
    EXPECT_EQ(Profile().Gold(), 100u);

    Battle().battleType = BattleType::Pvp;
    Open(false, 0, 0);
    // Long enough for a reel to have stopped, so that the missing buttons are not just buttons
    // still to come.
    Game().Wait(3);
    EXPECT_FALSE(Game().CanTap(NextButton) || Game().CanTap(Video));
    Leave("GameOverUIPanel.ShopClick");
    EXPECT_TRUE(Game().IsShown("ShopUIPanel"));
    EXPECT_EQ(Profile().Gold(), 105u);
    EXPECT_EQ(Profile().WaveCount, 0);
    EXPECT_EQ(Controller().State, GameState::PreBattle);
    EXPECT_THAT(TakeEventNames(), testing::IsSupersetOf({"finish_super_boss", "finish_pvp"}));
}

TEST_F(ResultScreenTest, AHugeRewardSaturates)
{
    StartAt({});
    OpenAndSpin(true, 2'000'000'000, 0);
    // Twice 2,000,000,000 does not fit in a 32-bit int, so the amount must stop at the largest one
    // instead of wrapping to a negative number.
    EXPECT_EQ(ShownGold(), "2147483647");
    EXPECT_THAT(Game().Ui().overflow, testing::IsEmpty());
}

TEST_F(ResultScreenTest, MalformedReelWeightsAreLoggedAndChangeNothing)
{
    StartAt({});
    XGoldOdds odds;
    // Spaces around a number and anything after the third field are accepted. This sets the 5, 6
    // and 7 that the refused texts below must leave in place.
    odds.ReadWeights("5, 6 ,7,more");
    for (const std::string text : {"", "1,2", "1,2,", "1,x,3", "1,2,3.5", "1,-2,3", "1,2,99999999999"}) {
        // Each text must be refused as a whole: "1,2,3.5" has two good numbers, yet neither may be
        // taken over. Exactly one error is expected for each text.
        odds.ReadWeights(text);
        EXPECT_THAT(Game().Errors(), ElementsAre("error is not valid xGoldPercentStr = " + text));
    }
    EXPECT_THAT((std::array{odds.X1GoldPercent, odds.X2GoldPercent, odds.X3GoldPercent}), ElementsAre(5, 6, 7));
}

} // namespace
} // namespace Pellmark
