/*
 * Calls the game controller directly instead of tapping through the screens, and checks retries
 * outside a battle, the move to the next level, map loading and the estimate of a wave's length.
 * Each test first starts a game with StartAt, since the controller and its level data come from
 * the running game.
 */
#include "shell/core/GameController.h"

#include "economy/flychest/FlyChestController.h"
#include "shell/core/GameEvents.h"
#include "shell/core/GameManager.h"
#include "shell/profile/PlayerProfile.h"
#include "support/PlayTest.h"

namespace Pellmark {
namespace {

using GameControllerTest = PlayTest;

/// Hears every wave that ends.
struct WaveEnds : Tracked {
    // Listens from its construction on, so only waves that end after that are counted.
    WaveEnds() { EventManager::Instance().AddListener(this, &WaveEnds::OnWaveFinished); }
    void OnWaveFinished(const WaveFinishEvent& /*finish*/) { ++count; }

    int count = 0;
};

TEST_F(GameControllerTest, RestartingOutsideABattleChangesNothing)
{
    StartAt({.waves = 2});
    const int wave = Profile().WaveIndex;
    // Drops the events of the start, so that the check for none at the end speaks for the retries
    // alone.
    TakeEventNames();
    const WaveEnds ends;
    // As many as would fly a chest, had they counted as losses.
    for (int i = 0; i < 3; ++i)
        Controller().RestartWave();
    // Leaves time for anything that the calls might have put off to happen before the checks.
    Game().Wait(0.5);
    EXPECT_EQ(Controller().State, GameState::PreBattle);
    EXPECT_EQ(Profile().WaveIndex, wave);
    EXPECT_EQ(ends.count, 0) << "no wave was given up";
    EXPECT_FALSE(Controller().flyChestController->CheckShow()) << "no loss was counted";
    EXPECT_THAT(TakeEventNames(), testing::IsEmpty());
}

TEST_F(GameControllerTest, TheNextLevelIsFoughtOnItsOwnMap)
{
    StartAt({});
    const int mapBefore = Manager().levelData.MapId;
    Controller().NextLevel();
    Game().Until(DeployCard, 10);
    EXPECT_EQ(Profile().GameLevel, 2);
    EXPECT_EQ(Manager().levelData.Level, 2);
    EXPECT_EQ(Controller().State, GameState::InBattle);
    EXPECT_NE(Manager().levelData.MapId, mapBefore) << "the shipped campaign moves to a new map on level 2";
}

TEST_F(GameControllerTest, EveryRequestForAMapThatIsLoadingIsAnsweredOnceItHasLoaded)
{
    StartAt({});
    // The map after the current one, so that the first request has something to load and the
    // second arrives while it is still loading.
    const std::string map = fmt::format("Map_{}", Manager().levelData.MapId + 1);
    int calls = 0;
    Controller().CheckLoadMap(map, [&calls] { ++calls; });
    Game().Wait(0.1);
    Controller().CheckLoadMap(map, [&calls] { ++calls; });
    // A wave's end stops the controller's routines, and must not strand the load.
    Controller().StopSpawnEnemyCoroutine();
    Game().WaitFor([] { return !Controller().IsLoadingMap(); }, 5, "the map to load");
    // One call for each request, so neither was dropped or answered twice.
    EXPECT_EQ(calls, 2);

    Controller().CheckLoadMap(map, [&calls] { ++calls; });
    EXPECT_EQ(calls, 3) << "the loaded map answers at once";
    EXPECT_FALSE(Controller().IsLoadingMap());
}

TEST_F(GameControllerTest, AWaveIsEstimatedFromTheGroupsBeforeEachOne)
{
    StartAt({});
    // Every shipped row fields one soldier at a time.
    const std::vector<EnemyData> groups(3, {.enemyType = SoldierType::Archer, .levelEnemy = 2, .count = 4});
    // Nothing comes before the first group, and index 3 is past the last, so both give 0. The
    // total of 2 fits a wait of 1 before each of the other two groups.
    EXPECT_EQ(Controller().CalculateEnemyGroupWaitSpawnTime(groups, 0), 0);
    EXPECT_EQ(Controller().CalculateEnemyGroupWaitSpawnTime(groups, 2), 1);
    EXPECT_EQ(Controller().CalculateEnemyGroupWaitSpawnTime(groups, 3), 0);
    EXPECT_EQ(Controller().CalculateTotalWaveTime(groups), 2);
    EXPECT_EQ(Controller().CalculateTotalWaveTime({}), 0);
}

} // namespace
} // namespace Pellmark
