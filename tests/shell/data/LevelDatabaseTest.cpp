/*
 * Checks how levels past the end of the campaign are built from its last two, and how enemies are
 * counted per wave. Small hand-made levels with telling numbers stand in for the shipped ones.
 * Generation uses random choices, so the tests also require the same level each time and no effect
 * on the random stream the game rules draw from.
 */
#include "shell/data/LevelDatabase.h"

#include "support/WorldTest.h"

namespace Pellmark {

namespace {

using enum SoldierType;
using testing::ElementsAre;

/// A normal wave of two groups at `enemyLevel`, a boss wave and a bonus wave.
LevelData MakeLevel(int number, int enemyLevel)
{
    const std::vector<EnemyData> groups{{.enemyType = Archer, .levelEnemy = enemyLevel, .count = 3},
                                        {.enemyType = Dog, .levelEnemy = enemyLevel, .count = 4}};
    const std::vector<BossEnemyData> bosses{{.enemyType = Giant, .hp = 100, .gold = 50, .atk = 7, .gem = 2}};
    // The map id tells which template a generated level came from: 11 is the first, 12 the second.
    return {number,
            10 + number,
            {{.enemyList = groups},
             {.waveType = WaveType::Boss, .enemyList = groups, .bossEnemyList = bosses},
             {.waveType = WaveType::Bonus, .enemyList = groups}}};
}

// Looks at the first wave alone, which is the normal one.
std::vector<int> GroupLevels(const LevelData& level)
{
    std::vector<int> levels;
    for (const EnemyData& group : level.WaveList[0].enemyList)
        levels.push_back(group.levelEnemy);
    return levels;
}

} // namespace

TEST(LevelDatabase, GeneratedLevelsAlternateBetweenTheLastTwoAndGrow)
{
    const LevelDatabase database{{MakeLevel(1, 1), MakeLevel(2, 9)}};
    struct Case {
        int asked, level, mapId, enemyLevel;
        float bossHp;
    };
    // With two stored levels, the number of growth steps is (asked - 2) / 2, rounded down. Level 3
    // is the second template unchanged; level 4 is the first after one step, with enemies 1 + 1 =
    // 2 and boss 100 × 1.2 = 120; level 7 is the second after two steps, with 9 + 2 = 11 and 144.
    // Asking for 0 gives level 1.
    for (const Case& expected : {Case{0, 1, 11, 1, 100}, Case{2, 2, 12, 9, 100}, Case{3, 3, 12, 9, 100},
                                 Case{4, 4, 11, 2, 120}, Case{5, 5, 12, 10, 120}, Case{7, 7, 12, 11, 144}}) {
        SCOPED_TRACE(expected.asked);
        const LevelData level = database.GetLevelData(expected.asked);
        EXPECT_EQ(level.Level, expected.level);
        EXPECT_EQ(level.MapId, expected.mapId);
        EXPECT_THAT(GroupLevels(level), testing::Each(expected.enemyLevel));
        const BossEnemyData& boss = level.WaveList[1].bossEnemyList.at(0);
        EXPECT_FLOAT_EQ(boss.hp, expected.bossHp);
        // Gold starts at half the hit points and grows by the same factor, while attack and gems
        // stay fixed.
        EXPECT_FLOAT_EQ(boss.gold, expected.bossHp / 2);
        EXPECT_EQ(boss.atk, 7);
        EXPECT_EQ(boss.gem, 2);
    }
}

TEST(LevelDatabase, AStepRaisesTwoKindsAndNonePastTen)
{
    // Level 5 is one step from this template. With three kinds present, two go from 5 to 6 and one
    // stays; which two is a random choice, so the order is left open.
    LevelData last = MakeLevel(2, 5);
    last.WaveList[0].enemyList.push_back({.enemyType = Mage, .levelEnemy = 5});
    EXPECT_THAT(GroupLevels(LevelDatabase{{MakeLevel(1, 1), last}}.GetLevelData(5)),
                testing::UnorderedElementsAre(5, 6, 6));

    LevelData topped = MakeLevel(1, 10);
    Random random;
    // Archer is named for the raise, yet its group stays at 10.
    LevelDatabase::IncreaseByLevel(topped, std::array{Archer}, random);
    EXPECT_THAT(GroupLevels(topped), ElementsAre(10, 10));
}

TEST(LevelDatabase, AFarLevelIsFiniteAndAlwaysTheSame)
{
    const LevelDatabase database{{MakeLevel(1, 1), MakeLevel(2, 1)}};
    // Level 9999 is 4998 steps on, and 1.2^4998 does not fit a float or a double, so hit points
    // and gold must both be limited.
    const LevelData level = database.GetLevelData(9999);
    const BossEnemyData& boss = level.WaveList[1].bossEnemyList.at(0);
    EXPECT_TRUE(std::isfinite(boss.hp));
    EXPECT_EQ(boss.gold, LevelData::MaxBossGold);
    EXPECT_EQ(level.WaveList, database.GetLevelData(9999).WaveList);
}

TEST(LevelDatabase, BuildingALevelTakesNothingFromTheGamesDraws)
{
    const LevelDatabase database{{MakeLevel(1, 1), MakeLevel(2, 1)}};
    std::vector<LevelData> built;
    // The first draw after building has to match the first draw after reseeding, which fails if
    // building took a number from `Rules()`. Two seeds also show that the built level does not
    // depend on that stream.
    for (const std::uint64_t seed : {1, 2}) {
        Random::Rules().Seed(seed);
        built.push_back(database.GetLevelData(20));
        const int drawn = Random::Rules().Range(0, 1'000'000);
        Random::Rules().Seed(seed);
        EXPECT_EQ(Random::Rules().Range(0, 1'000'000), drawn) << seed;
    }
    EXPECT_EQ(built[0].WaveList, built[1].WaveList);
}

TEST(LevelDatabase, MoreQuantityDoublesEveryTenthGroup)
{
    LevelData level{.WaveList = {{}}};
    // Levels number the groups from 1, so the output shows that the 10th and 20th are doubled and
    // that each copy stands next to its original: 21 groups become 23.
    for (int i = 1; i <= 21; ++i)
        level.WaveList[0].enemyList.push_back({.levelEnemy = i});
    Random random;
    LevelDatabase::IncreaseByQuantity(level, random);
    EXPECT_THAT(GroupLevels(level),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 20, 21));
}

TEST(LevelData, CountsEnemiesByWaveType)
{
    LogCapture log;
    const LevelData level = MakeLevel(1, 1);
    // The normal wave counts 3 + 4 = 7, the boss wave its one boss, and the bonus wave nothing
    // although it has groups.
    EXPECT_EQ(level.GetTotalEnemyCount(0), 7);
    EXPECT_EQ(level.GetTotalEnemyCount(1), 1);
    EXPECT_EQ(level.GetTotalEnemyCount(2), 0);
    // An explicit type overrides the wave's own, so here the boss wave's ordinary groups are
    // counted.
    EXPECT_EQ(level.GetTotalEnemyCount(1, WaveType::Normal), 7);
    EXPECT_EQ(LevelData::Clone(level, 3).GetTotalEnemyCount(1, WaveType::Normal), 0);
    // An index past the three waves is logged and still answered with a count.
    EXPECT_EQ(level.GetTotalEnemyCount(5, WaveType::Normal), 7);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("WaveIndex = 5 : curLevel waveCount = 3"));
}

TEST(LevelData, MissingListsAreEmptyAndLevelZeroIsOne)
{
    const auto wave = WaveData::FromJson(Json::Parse(
        R"({"waveType": "Boss", "timeWaitStartWave": 0, "castleHp": 0, "caslteLevel": 0, "castleAttackDamage": 0})",
        ""));
    // The JSON names neither list, and its level 0 is raised to 1.
    EXPECT_TRUE(wave.enemyList.empty() && wave.bossEnemyList.empty());
    EXPECT_EQ(wave.caslteLevel, 1);
}

} // namespace Pellmark
