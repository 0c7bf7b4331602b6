/*
 * Loads the shipped data tables and checks three things: lookups outside a table's range, the
 * refusal of damaged files, and rules of game balance that span several tables. The shared fixture
 * loads the collection and the game configuration anew for each test. Changing a data file can
 * therefore fail a test here even when no code has changed.
 */
#include "battle/superboss/SuperBossData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"
#include "shell/data/DataCollection.h"
#include "shell/data/GameConfiguration.h"
#include "shell/data/ListKeyValuePairConverter.h"
#include "shell/data/SoliderUnlockData.h"
#include "shell/data/SpriteCollection.h"
#include "shell/data/TextCollection.h"
#include "support/WorldTest.h"

namespace Pellmark {

namespace {

using enum SoldierType;
using testing::ElementsAre;

template <class T>
T Load(std::string_view file)
{
    return T::FromJson(Json::Load(file));
}

/// What loading says of a shipped file once the first `from` in it has become `to`.
template <class T>
std::string Refusal(std::string_view file, std::string_view from, std::string_view to)
{
    // `from` must occur in the file: otherwise `find` gives `npos` and `replace` throws
    // `std::out_of_range`, which the handler below does not take, so an outdated case fails
    // loudly.
    std::string text = Assets::Read(file);
    text.replace(text.find(from), from.size(), to);
    try {
        T::FromJson(Json::Parse(text, "file"));
    } catch (const DataError& error) {
        return error.what();
    }
    // This text contains none of the expected places, so a file that loads after all fails its
    // case.
    return "accepted";
}

class Tables : public testing::Test {
protected:
    // Members are built in the order they are declared: log capture and world have to be there
    // before the tables load.
    LogCapture log;
    World world; // the reminders' texts are checked against the loaded languages
    const DataCollection collection = Load<DataCollection>("data/collection.json");
    const GameConfiguration config = Load<GameConfiguration>("data/game.json");
    // This reference and the next point into `collection`, which must stay declared above them.
    const SoldierListData& soldiers = collection.GetSoldierListData(0);
    const std::vector<LevelData>& levels = collection.GetLevelDatabase(0).levels;
};

} // namespace

TEST_F(Tables, ABadIndexIsLoggedAndGivesTheFirstTable)
{
    // Addresses are compared, which proves that the first table itself comes back and not an equal
    // copy.
    EXPECT_EQ(&collection.GetLevelDatabase(-1).levels, &levels);
    EXPECT_EQ(&collection.GetSoldierListData(7), &soldiers);
    EXPECT_EQ(&collection.GetRandomSoldierData(2), &collection.GetRandomSoldierData(0));
    // An empty collection has no first table to fall back on, so it is the logged error that
    // matters and the result is ignored.
    DataCollection{}.GetRandomSoldierData(0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Fail to get leveldatabase: data index is out of range",
                                              "Fail to get soldierDataList: data index is out of range",
                                              "Fail to get randomSoldierDataList: data index is out of range",
                                              "Fail to get Random Soldier data: randomSoldierDataList is empty"));
}

TEST_F(Tables, SoldierRowsClampToTheTable)
{
    // Both -1 and 0 give row 1, but just the negative level is logged; 99 falls back to the last
    // row, 10.
    for (const auto& [asked, row] : {std::pair{-1, 1}, {0, 1}, {4, 4}, {99, 10}})
        EXPECT_EQ(soldiers.GetSoldierData(Archer, asked).level, row);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("soldier level < 0"));
    EXPECT_FALSE(soldiers.IsMaxLevel(None, 9));
    EXPECT_TRUE(soldiers.IsMaxLevel(None, 10));

    // Level 10 still pays the base 100, level 13 pays 134, and level 5000 stops at the largest
    // int. The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    for (const auto& [level, gold] : {std::pair{10, 100}, {13, 134}, {5000, std::numeric_limits<int>::max()}})
        EXPECT_EQ((SoldierLevelData{.level = level, .unitData = {.gold = 100}}.GetGold()), gold);
}

TEST_F(Tables, NamesAndColoursFollowLevelAndTeam)
{
    const auto texts = Load<TextCollection>("data/soldier_texts.json");
    // A description covers three levels: 1 to 3 use tier 0, 4 to 6 tier 1, and 7 begins tier 2.
    for (const auto& [level, tier] : {std::pair{3, 0}, {4, 1}, {6, 1}, {7, 2}})
        EXPECT_EQ(texts.GetSoldierDesc(Mage, level), texts.soliderDescribe[Mage][tier]);

    const auto art = Load<SpriteCollection>("data/sprites.json");
    // The index does not rise with the level: 5 takes material 1 while 7 takes 0. Levels 9 to 11
    // share material 2.
    for (const auto& [level, index] : {std::pair{7, 0}, {5, 1}, {9, 2}, {10, 2}, {11, 2}})
        EXPECT_EQ(art.GetWolfMat(level, TeamType::Player), art.wolfAllyMatList[index]);
    EXPECT_EQ(art.GetDragonMat(99, TeamType::Player), art.dragonAllyMatList.back());
    EXPECT_EQ(art.GetSuperDragonMat(7), art.superDragonMatList[1]);
    // An enemy of any kind wears the same red material at level 1, and the player's units must
    // never share it, or the teams would look alike.
    for (const SoldierType kind : SoldierKinds) {
        EXPECT_EQ(art.GetBodyMat(kind, 1, TeamType::Enemy), art.redMats[TeamType::Enemy]);
        EXPECT_NE(art.GetBodyMat(kind, 1, TeamType::Player), art.redMats[TeamType::Enemy]);
    }
}

TEST_F(Tables, AWrongFileIsRefusedWithItsPlace)
{
    // Each case damages one spot and expects the message to name it. Where a value has to change,
    // the old one is moved to an extra "was" member: `"Rate": 5` would become `"Rate": 11, "was":
    // 5`, which is still valid JSON, so the range check is reached and not a syntax error.
    const std::pair<std::string, std::string> cases[] = {
        {Refusal<GameConfiguration>("data/game.json", "\"TimeUnit\": ", "\"TimeUnit\": -"), "battle.TimeUnit"},
        {Refusal<SoldierListData>("data/soldiers.json", "Phoenix", "Pheonix"), "\"Phoenix\""},
        {Refusal<SoldierListData>("data/soldiers.json", "archer_1", "archer_9"), "Archer.levelDatas[0].unitPrefab"},
        {Refusal<LevelDatabase>("data/campaign.json", "level_02", "level_03"), "expected level 2"},
        {Refusal<LevelData>("data/levels/level_01.json", "\"gateId\": ", "\"gateId\": -"), "enemyList[0].gateId"},
        {Refusal<SoliderUnlockData>("data/unlocks.json", "Archer", "Swordman"), "[1].kind"},
        {Refusal<RandomSoliderData>("data/draw_rates.json", "None", "Dog"), "UpgradeRandomInfos[13]"},
        {Refusal<RandomSoliderData>("data/draw_rates.json", R"("Rate": )", R"("Rate": 11, "was": )"), "[0].Rate"},
        {Refusal<SuperBossConfig>("data/super_boss.json", R"("superBossList": [)", R"("superBossList": [], "was": [)"),
         "superBossList"},
        {Refusal<SuperBossConfig>("data/super_boss.json", "\"Color\": 1,", "\"Color\": 6,"), "superBossList[0].Color"},
    };
    for (const auto& [message, place] : cases)
        EXPECT_THAT(message, testing::HasSubstr(place));
}

TEST_F(Tables, TheCampaignKeepsItsShape)
{
    const auto unlocks = Load<SoliderUnlockData>("data/unlocks.json");
    // Stops the test here if the number of levels is wrong, before the loop relies on them.
    ASSERT_EQ(levels.size(), 12u);
    EXPECT_EQ(unlocks.soliderList.size(), SoldierKinds.size());

    int waveCount = 0;
    for (const LevelData& level : levels) {
        SCOPED_TRACE(level.Level);
        const int lastWave = static_cast<int>(level.WaveList.size()) - 1;
        for (int wave = 0; wave <= lastWave; ++wave) {
            // The boss comes in the last wave and nowhere else. The two counts below also demand
            // ordinary enemies in that wave.
            EXPECT_EQ(level.WaveList[wave].waveType, wave == lastWave ? WaveType::Boss : WaveType::Normal);
            EXPECT_GT(level.GetTotalEnemyCount(wave), 0);
            EXPECT_GT(level.GetTotalEnemyCount(wave, WaveType::Normal), 0);
        }
        // A running total over the whole campaign, so the unlock check says that no unlock falls
        // on the closing wave of a level.
        waveCount += lastWave + 1;
        EXPECT_THAT(unlocks.levelUnlockList, testing::Not(testing::Contains(waveCount)));
        // Applies to level 3 alone: the first three levels together have 22 waves.
        EXPECT_TRUE(level.Level != 3 || waveCount == 22);
    }
}

TEST_F(Tables, TheFirstWavesPayForTheTutorial)
{
    // Adds up count × gold for the wave's groups. The cast comes before the multiplication, so the
    // product is computed in 64 bits.
    const auto goldOfWave = [this](std::size_t wave) {
        std::uint64_t gold = 0;
        for (const EnemyData& group : levels[0].WaveList[wave].enemyList)
            gold += static_cast<std::uint64_t>(group.count) *
                    soldiers.GetSoldierData(group.enemyType, group.levelEnemy).GetGold();
        return gold;
    };
    // The first wave must pay for the first soldier, and the second and third waves for one first
    // upgrade each.
    EXPECT_GE(goldOfWave(0), config.GetBuyArmyPrice(0));
    EXPECT_GE(goldOfWave(1), config.GetUpgradePrice(0));
    EXPECT_GE(goldOfWave(2), config.GetUpgradePrice(0));
}

TEST_F(Tables, ASlowedUnitWalksTooFastToCountAsStuck)
{
    const float stuckSpeed = 0.6f;
    // With a slow of 40 percent the factor would be 0.6, and a unit would need a speed above 1 to
    // stay over the limit.
    const float slowed = 1 - config.speedSlowPercent / 100;
    for (const SoldierType kind : SoldierKinds) {
        for (const SoldierLevelData& row : soldiers.SoldierDatas[kind].levelDatas)
            EXPECT_GT(row.unitData.moveSpeed * slowed, stuckSpeed) << NameOf(kind);
    }
    for (const LevelData& level : levels) {
        // Looking at the last wave is enough, since the campaign shape test allows bosses nowhere
        // else.
        for (const BossEnemyData& boss : level.WaveList.back().bossEnemyList)
            EXPECT_GT(boss.moveSpeed * slowed, stuckSpeed) << level.Level;
    }
}

TEST(ListKeyValuePairConverter, KeepsEveryDigit)
{
    // The value is 2^53 + 1, the first whole number a double cannot hold. Writing it as a string
    // keeps its last digit through JSON.
    const std::vector<PairIntLong> pairs{{3, 9'007'199'254'740'993}, {-1, 0}};
    const Json json = ListKeyValuePairConverter::Write(pairs);
    EXPECT_EQ(json.Dump(), R"([{"3":"9007199254740993"},{"-1":"0"}])");
    EXPECT_EQ(ListKeyValuePairConverter::Read(json), pairs);
    // A key that merely begins with a number is refused, not read as 3.
    EXPECT_THROW(ListKeyValuePairConverter::Read(Json::Parse(R"([{"3x":"1"}])", "")), DataError);
}

} // namespace Pellmark
