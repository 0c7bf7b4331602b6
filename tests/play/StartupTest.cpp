/*
 * Starts the game under different remote files and device languages and checks which values it
 * settles on, what it logs and which events it sends. Options and remote values are set before
 * Start, which reads them. Loops that start the game repeatedly call Quit at the end of each pass,
 * so that the next pass begins with a fresh start.
 */
#include "shell/audio/SoundController.h"
#include "shell/data/RemoteValues.h"
#include "shell/profile/PlayerProfile.h"
#include "support/GameTest.h"

namespace Pellmark {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using namespace std::string_literals;

using StartupTest = GameTest;

/// The name of the music that plays at home, once it has faded in.
std::string HomeMusic(Driver& game)
{
    game.Wait(3);
    const AudioClip* const clip = Sound().musicSource.clip;
    // The stem drops folder and extension and leaves a name such as home_regional. With no clip
    // the result is empty, which matches neither expected name.
    return clip ? std::filesystem::path(clip->source).stem().string() : "";
}

TEST_F(StartupTest, EveryRemoteValueIsReadAndTracked)
{
    SetRemote("lucky_arrow_speed", 750);
    Start();
    EXPECT_EQ(Remote().luckyArrowSpeed, 750);
    EXPECT_THAT(TakeEventNames(), testing::IsSupersetOf({"start_level_inter_3", "level_data_1", "is_pvp_view_True",
                                                         "xgold_percent_60,30,10", "is_china_False"}));
}

TEST_F(StartupTest, APlainStartLogsNothingButErrors)
{
    Start();
    Game().Wait(15);
    EXPECT_THAT(Game().Warnings(), testing::IsEmpty());
}

TEST_F(StartupTest, AFetchThatFailsLeavesTheInAppDefaults)
{
    Game();
    for (const bool isMissing : {false, true}) {
        // The text breaks off before its closing brace, so the 7 in it must not be taken over. The
        // second pass has no file at all, and both must end at the default of 1000.
        const auto file = folder.Write("remote.json", "{\"lucky_arrow_speed\": 7");
        if (isMissing)
            std::filesystem::remove(file);
        Start();
        EXPECT_EQ(Remote().luckyArrowSpeed, 1000);
        EXPECT_FALSE(Remote().IsTalentView);
        Game().Quit();
    }
}

TEST_F(StartupTest, AValueOfTheWrongTypeEndsOnlyItsOwnGroup)
{
    // A word where a number belongs costs this group its duration, which stays 0, and the event
    // that would report it. The arrow speed belongs to another group and still arrives as 750.
    SetRemote("free_upgrade_start_wave", "soon");
    SetRemote("lucky_arrow_speed", 750);
    Start();
    EXPECT_THAT(Game().Errors(), ElementsAre(" Free Upgrade cannot FETCH REMOTE CONFIG", testing::_));
    EXPECT_TRUE(Remote().isFreeUpgradeView);
    EXPECT_EQ(Remote().freeUpgradeDuration, 0);
    EXPECT_EQ(Remote().luckyArrowSpeed, 750);
    EXPECT_THAT(TakeEventNames(), Not(Contains("free_upgrade_duration_300")));
}

TEST_F(StartupTest, AChineseDeviceGetsTheRegionalBuildWhateverTheServerSays)
{
    // The device language outweighs the file: shop type 2 is asked for, and 1 is used.
    options.language = Vantor::Platform::SystemLanguage::ChineseTraditional;
    SetRemote("shop_type", 2);
    Start();
    EXPECT_TRUE(Remote().IsChina);
    EXPECT_EQ(Remote().shopType, 1);
    EXPECT_FALSE(Remote().isSpecialOfferView);
    EXPECT_EQ(HomeMusic(Game()), "home_regional");
}

TEST_F(StartupTest, TheServerCanAskForTheRegionalMusic)
{
    for (const bool isChina : {true, false}) {
        SetRemote("is_china", isChina);
        Start();
        EXPECT_EQ(HomeMusic(Game()), isChina ? "home_regional" : "home");
        Game().Quit();
    }
}

TEST_F(StartupTest, ATableIndexOutOfRangeIsLoggedAndTheGameStillStarts)
{
    SetRemote("level_data", 0);
    Start();
    EXPECT_THAT(Game().Errors(), ElementsAre("Fail to get leveldatabase: data index is out of range"));
}

TEST_F(StartupTest, AHostileRemoteFileCostsNothingButTheValuesItSpoils)
{
    // Nesting this deep could exhaust the stack of a parser that calls itself for each bracket.
    const std::string deep = std::string(30'000, '[') + std::string(30'000, ']');
    // The s suffix on the binary entry keeps the bytes after its embedded zero, where conversion
    // from a plain literal would stop.
    const std::pair<std::string, std::string> files[] = {
        {"wrong types",
         R"({"shop_type": "two", "is_china": 1, "xgold_percent": {"a": []}, "lucky_arrow_speed": [750]})"},
        {"huge numbers",
         R"({"shop_type": 1e308, "pvp_type": 99999999999999999999999, "lucky_arrow_speed": -9223372036854775808})"},
        {"deep nesting", R"({"level_data": )" + deep + "}"},
        {"a deep list", deep},
        {"not JSON", "\x89PNG\r\n\x1a\n\0\xff{\""s},
        {"too large", R"({"x": ")" + std::string(100'000, 'x') + R"("})"},
    };
    SetPref("Gold", "4321");
    for (const auto& [what, text] : files) {
        folder.Write("remote.json", text);
        // The file is read before the game sets its filter, and a warning would not reach the log.
        Game().Launch();
        Log::SetLevel(Log::Level::Warning);
        Start();
        EXPECT_EQ(Profile().Gold(), 4321u) << what;
        EXPECT_THAT(Remote().shopType, testing::AnyOf(1, 2)) << what;
        const std::vector<std::string> messages = Game().Warnings();
        std::vector<std::string> errors = Game().Errors();
        // A spoiled file may be reported as an error or as a warning, so both lists are joined
        // before the search.
        errors.insert(errors.end(), messages.begin(), messages.end());
        EXPECT_THAT(errors, Contains(testing::AnyOf(testing::HasSubstr("REMOTE"), testing::HasSubstr("remote values"))))
            << what;
        Game().Quit();
    }
}

} // namespace
} // namespace Pellmark
