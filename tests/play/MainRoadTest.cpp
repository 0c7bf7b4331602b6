/*
 * Plays the campaign as a new player would, from an empty save through wins, a loss, a retry,
 * purchases and an upgrade to the second map, and then across a restart. The helpers form one
 * round: buy cards, fight, leave the result and clear the pop-ups, so that each step begins on a
 * free home screen. A second test runs one battle twice and compares the soldiers' paths.
 */
#include "battle/controller/BattleController.h"
#include "battle/units/Soldier.h"
#include "engine/scene/Scenes.h"
#include "shell/core/GameManager.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// A player who starts with nothing, and only ever taps.
class MainRoadTest : public PlayTest {
protected:
    // Marks the tutorial as finished far beyond the waves played here, so none of its steps
    // restricts what can be tapped.
    void SetUp() override { SetPref(PlayerPrefParameter::FINISHED_TUT_WAVE_INDEX, 9999); }

    void BuyCard()
    {
        Game().Tap("MainBottomUIPanel.OnBuyArmyClick");
        // The wait covers whatever comes between the tap and the card. The caller must make sure
        // that the card can be paid for.
        Game().Until("CardRewarPanel.ClaimNormalCard", 10);
        Game().Tap("CardRewarPanel.ClaimNormalCard");
        DismissPopups();
    }

    void Upgrade()
    {
        Game().Tap("MainBottomUIPanel.OnUpgradeClick");
        DismissPopups();
    }

    /// Fights with all that the gold will buy, whichever way it goes.
    void PlayRound()
    {
        // Ends because each card costs gold, and no gold comes in before the battle.
        while (Profile().CanBuySoldierByGold())
            BuyCard();
        BeginBattle();
        DeployAll();
        AwaitResult();
        LeaveResult();
        DismissPopups();
    }

    /// The counters, the prices and the wave bar, once they have stopped counting.
    std::vector<std::string> HomeScreenTexts()
    {
        Game().Wait(1.2);
        std::vector<std::string> texts;
        for (const char* name : {"MainUIPanel.goldTxt", "MainUIPanel.gemTxt", "MainUIPanel.allyNumberTxt",
                                 "MainUIPanel.enemyNumberTxt", "WaveBar.currentLvlTxt"})
            texts.push_back(Game().Text(name));
        return texts;
    }
};

TEST_F(MainRoadTest, LeadsFromAnEmptySaveOntoTheSecondMapAndSurvivesARestart)
{
    Start();
    WinWave();
    EXPECT_EQ(Profile().WaveCount, 1);
    EXPECT_GT(Profile().Gold(), 0u);

    const std::uint64_t goldBeforeLoss = Profile().Gold();
    LoseWave();
    // A loss pays gold but must not move the player on to the next wave.
    EXPECT_EQ(Profile().WaveCount, 1);
    EXPECT_GT(Profile().Gold(), goldBeforeLoss) << "even a loss pays a little";

    FightToWin();
    LeaveResult();
    EXPECT_THAT(DismissPopups(), Contains("UnlockNewSoliderPanel"));

    // Retry must leave no trace: neither the counters nor the wave may change, and no ally may
    // remain on the field.
    const std::vector<std::string> beforeRetry = HomeScreenTexts();
    BeginBattle();
    DeployAll();
    Game().Tap("MainUIPanel.Retry");
    DismissPopups();
    EXPECT_EQ(HomeScreenTexts(), beforeRetry);
    EXPECT_THAT(Battle().Allies(), IsEmpty());

    const int troops = Profile().CalculateTotalSoldier();
    ASSERT_TRUE(Profile().CanBuySoldierByGold());
    BuyCard();
    EXPECT_GT(std::stoi(Game().Text("MainUIPanel.allyNumberTxt")), troops);

    bool hasFoughtBoss = false;
    // The limit of 12 rounds keeps a campaign that has got stuck from running on forever; the
    // checks after the loop then fail.
    for (int round = 0; round < 12 && Profile().GameLevel == 1; ++round) {
        // Upgrades once at most, since the first upgrade raises BuySlotCount to 1, as is checked
        // after the loop.
        if (Profile().BuySlotCount == 0 && Profile().CanUpgradeSoldierAndCastle())
            Upgrade();
        // Must be read before the round is played, because a win moves the player on to the next
        // wave.
        hasFoughtBoss |= Manager().CurrentWave().waveType == WaveType::Boss;
        PlayRound();
    }
    EXPECT_TRUE(hasFoughtBoss);
    EXPECT_EQ(Profile().BuySlotCount, 1);
    EXPECT_EQ(Game().Text("WaveBar.currentLvlTxt"), "2");
    EXPECT_TRUE(World::Use<Scenes>().IsLoaded("Map_2"));
    EXPECT_FALSE(World::Use<Scenes>().IsLoaded("Map_1"));

    const std::vector<std::string> beforeRestart = HomeScreenTexts();
    // A copy, since the profile is loaded anew by the restart and the two are compared element by
    // element.
    const SoldierRoster army = Profile().SoldierInfoArr;
    Restart();
    DismissPopups();
    EXPECT_EQ(HomeScreenTexts(), beforeRestart);
    EXPECT_TRUE(std::ranges::equal(Profile().SoldierInfoArr, army));

    PlayRound();
    EXPECT_THAT(Game().Ui().overflow, IsEmpty());
}

TEST_F(MainRoadTest, TheSameSeedGivesTheSameBattleTwice)
{
    const auto fight = [this] {
        StartAt({.waves = 3, .army = {{SoldierType::Swordman, 5}, {SoldierType::Archer, 3}}});
        BeginBattle();
        DeployAll();
        std::vector<float> trace;
        for (int second = 0; second < 15; ++second) {
            Game().Wait(1);
            for (const auto* side : {&Battle().Allies(), &Battle().Enemies()}) {
                // Adds two numbers per soldier and second, so the eight allies alone give 16 while
                // they all stand. A soldier missing from one run changes the length of the trace
                // as well.
                for (const Soldier* soldier : *side)
                    trace.insert(trace.end(), {soldier->GetEntity().Position().x, soldier->GetEntity().Position().z});
            }
        }
        // Ends this run so that the next call starts from the same progress.
        Game().Kill();
        return trace;
    };
    const std::vector<float> first = fight();
    // Two empty traces would also be equal, so the first must hold real movement.
    EXPECT_GT(first.size(), 100u);
    // Compared without tolerance: the smallest difference between the runs counts as a failure.
    EXPECT_EQ(fight(), first);
}

} // namespace
} // namespace Pellmark
