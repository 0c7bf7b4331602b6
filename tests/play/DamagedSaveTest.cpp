#include "platform/desktop/SqlitePreferences.h"
#include "shell/profile/PlayerPrefParameter.h"
#include "shell/profile/PlayerProfile.h"
#include "support/FullDisk.h"
#include "support/PlayTest.h"

#include <fmt/format.h>

namespace Pellmark {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Vantor::Platform::PreferenceMap;
using Vantor::Platform::PreferenceValue;

using namespace PlayerPrefParameter;

/// What a player would call progress. The rest is the state of timers and offers, which may start over when a value
/// of their own feature, the wave count or the time of the last visit is lost.
constexpr std::array ProgressKeys{GOLD,
                                  GEM,
                                  GAMELEVEL,
                                  WAVE_INDEX,
                                  WAVE_COUNT,
                                  SOLDIERS_INFO,
                                  UNLOCKED_ARMY_DATA,
                                  ALLY_CASTLE_LEVEL,
                                  PENDING_REWARDS,
                                  TALENT_INFO_LIST};

/// Values that no key of the game should take for its own: each of the other type, and each of the same.
const PreferenceValue RubbishNumber = -1'234'567;
const PreferenceValue RubbishText = std::string("}{\x01 rubbish");

/// A save after some real play, and the keys that it holds.
class DamagedSaveTest : public PlayTest {
protected:
    PreferenceMap Play()
    {
        StartAt({.waves = 20, .gold = 40'000, .gems = 60});
        WinWave();
        Game().Tap("MainBottomUIPanel.OnBuyArmyClick");
        DismissPopups();
        LoseWave();
        WinWave();
        Game().Background(3600);
        DismissPopups();
        Game().Quit();
        return Game().Prefs();
    }

    /// Starts a game of its own on that save, and gives what it stored when it quit and the errors it logged.
    std::pair<PreferenceMap, std::vector<std::string>> StartOn(const PreferenceMap& save, std::string_view name)
    {
        DriverOptions own = options;
        own.saveFolder = folder / name;
        {
            Vantor::Platform::SqlitePreferences store(own.saveFolder);
            for (const auto& [key, value] : save) {
                if (const int* number = std::get_if<int>(&value))
                    store.SetInt(key, *number);
                else
                    store.SetString(key, std::get<std::string>(value));
            }
            EXPECT_TRUE(store.Flush());
        }
        Driver driver(own);
        driver.Start();
        driver.Wait(1);
        driver.Quit();
        return {driver.Prefs(), driver.Errors()};
    }
};

/// The keys are shared out between a few tests, which run side by side.
constexpr int KeyShares = 4;

class RubbishTest : public DamagedSaveTest, public testing::WithParamInterface<int> {};

TEST_P(RubbishTest, EachKeyReplacedByRubbishIsReportedAndCostsNothingElse)
{
    const PreferenceMap played = Play();
    ASSERT_GT(played.size(), 50U);
    const auto [expected, cleanErrors] = StartOn(played, "clean");
    ASSERT_THAT(cleanErrors, testing::IsEmpty());

    int run = 0;
    for (const auto& [damagedKey, value] : played) {
        if (std::distance(played.begin(), played.find(damagedKey)) % KeyShares != GetParam())
            continue;
        for (const PreferenceValue& rubbish : {RubbishNumber, RubbishText}) {
            PreferenceMap damaged = played;
            damaged[damagedKey] = rubbish;
            const auto [kept, errors] = StartOn(damaged, fmt::format("run{}", ++run));
            const std::string what = fmt::format(
                "{} = {}", damagedKey, std::visit([](const auto& held) { return fmt::format("{}", held); }, rubbish));
            // Named again for the lambda: clang-tidy cannot yet parse a structured binding captured as it is.
            const auto keptValue = [&kept = kept](std::string_view key) {
                const auto found = kept.find(key);
                return found == kept.end() ? PreferenceValue("missing") : found->second;
            };
            // A value that the game only ever writes may be put right without a word.
            if (keptValue(damagedKey) != expected.at(damagedKey)) {
                EXPECT_THAT(errors, Contains(HasSubstr(fmt::format("\"{}\" was damaged", damagedKey)))) << what;
            }
            for (const auto& [key, value] : expected) {
                if (key == damagedKey)
                    continue;
                EXPECT_TRUE(kept.contains(key)) << key << " is lost after " << what;
                if (std::ranges::count(ProgressKeys, key) > 0) {
                    EXPECT_EQ(keptValue(key), value) << key << " after " << what;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, RubbishTest, testing::Range(0, KeyShares));

TEST_F(DamagedSaveTest, ATruncatedSaveCarriesOnFromItsLastGoodCopyWithAMessage)
{
    const PreferenceMap played = Play();
    // A copy, since the game's own folder stays open between runs.
    DriverOptions cut = options;
    cut.saveFolder = folder / "cut";
    std::filesystem::copy(folder / "save", cut.saveFolder);
    std::filesystem::remove(cut.saveFolder / "save.lock");
    const std::string whole = folder.Read("save/save.db");
    folder.Write("cut/save.db", whole.substr(0, whole.size() / 2));

    Driver driver(cut);
    driver.Start();
    driver.Quit();
    EXPECT_THAT(driver.Errors(), ElementsAre(HasSubstr("damaged")));
    for (const std::string_view key : ProgressKeys)
        EXPECT_EQ(driver.Prefs().find(key)->second, played.find(key)->second) << key;
}

TEST_F(DamagedSaveTest, AFullDiskIsReportedAndCostsOnlyWhatCouldNotBeWritten)
{
    StartAt({.waves = 20, .gold = 40'000});
    Game().Background(60);
    const std::uint64_t saved = Profile().Gold();
    {
        const Vantor::FullDisk full(0);
        WinWave();
        Game().Background(60);
        Game().Kill();
    }
    EXPECT_THAT(Game().Errors(), Contains(HasSubstr("could not be saved")));
    Start();
    DismissPopups();
    EXPECT_EQ(Profile().Gold(), saved);

    WinWave();
    const std::uint64_t won = Profile().Gold();
    Game().Background(60);
    Game().Kill();
    Start();
    EXPECT_GT(won, saved);
    EXPECT_EQ(Profile().Gold(), won);
}

} // namespace
} // namespace Pellmark
