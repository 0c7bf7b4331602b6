/*
 * Runs the SQLite-backed preference store against real files: values must come back with their
 * types, a damaged save must give way to the last good copy, and neither a full disk nor a killed
 * process may cost an earlier save. SaveGeneration writes one number under 101 keys, and
 * WholeGeneration reopens the folder and returns that number only if the keys agree, so a
 * half-written save shows as -1. A store holds its folder for as long as it lives, so a test must
 * let one go before it opens the same folder again.
 */
#include "platform/desktop/SqlitePreferences.h"

#include "engine/core/Random.h"
#include "support/FullDisk.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Vantor::Platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* SaveName = SqlitePreferences::SaveName;

/// A save of several pages in which every value tells which save it belongs to.
void SaveGeneration(PreferenceStore& store, int generation)
{
    store.SetInt("generation", generation);
    // The number is padded with zeros to 100 digits, so generation 2 becomes 99 zeros and a 2, and
    // the values alone take 10,000 characters.
    for (int i = 0; i < 100; ++i)
        store.SetString(fmt::format("key{}", i), fmt::format("{:0100}", generation));
    store.Flush();
}

/// The generation in the folder, or -1 for a mixture.
int WholeGeneration(const fs::path& folder)
{
    // Opening the store is part of what the damage tests check, since a damaged file is found and
    // replaced at this point.
    const SqlitePreferences store(folder);
    const int generation = store.GetInt("generation");
    for (int i = 0; i < 100; ++i) {
        if (store.GetString(fmt::format("key{}", i)) != fmt::format("{:0100}", generation))
            return -1;
    }
    return generation;
}

class SqlitePreferencesTest : public testing::Test {
protected:
    void Save(int generation) const
    {
        SqlitePreferences store(folder.Path());
        SaveGeneration(store, generation);
    }

    Engine::LogCapture log;
    TemporaryFolder folder;
};

TEST_F(SqlitePreferencesTest, KeepsWhatWasFlushedWithItsType)
{
    // The explicit length keeps the zero byte: without it the string would end after 29 characters
    // and lose its last three.
    const std::string awkward("'; DROP TABLE preferences; --\0\xff\n", 32);
    {
        SqlitePreferences store(folder / "made/on/demand");
        store.SetInt("lowest", std::numeric_limits<int>::min());
        store.SetString("digits", "0042");
        store.SetString("empty", "");
        store.SetString(awkward, awkward);
        store.SetInt("removed", 1);
        store.Flush();
        // The key is already on disk here, so the second flush has to delete it there and not
        // merely forget a pending value.
        store.Remove("removed");
        store.Flush();
        store.SetInt("unflushed", 1);
    }
    const SqlitePreferences store(folder / "made/on/demand");
    // Comparing the whole map also shows that "removed" is gone and that closing the store did not
    // save "unflushed".
    EXPECT_EQ(store.Flushed(),
              (PreferenceMap{
                  {"lowest", std::numeric_limits<int>::min()}, {"digits", "0042"}, {"empty", ""}, {awkward, awkward}}));
    EXPECT_EQ(store.TypeOf("digits"), PreferenceType::String);
    // Reading with the wrong type gives the fallback; "0042" is not converted to 42.
    EXPECT_EQ(store.GetInt("digits", 7), 7);
    EXPECT_EQ(store.GetString("lowest", "none"), "none");
}

TEST_F(SqlitePreferencesTest, RefusesAFolderItCannotHave)
{
    const SqlitePreferences first(folder.Path());
    EXPECT_THAT([&] { SqlitePreferences second(folder.Path()); },
                ThrowsMessage<Engine::FatalError>(HasSubstr("already running")));
    EXPECT_THAT([&] { SqlitePreferences inAFile(folder.Write("file", "") / "save"); },
                ThrowsMessage<Engine::FatalError>(HasSubstr("file/save cannot be used")));
}

TEST_F(SqlitePreferencesTest, SetsADamagedFileAsideAndUsesTheLastGoodCopy)
{
    Save(5);
    const std::string whole = folder.Read(SaveName);
    // Empty, no database at all, cut after SQLite's 100-byte header, cut in half, short by three
    // bytes, and full length with bytes 4096 to 8191 overwritten.
    const std::vector<std::string> damages{"",
                                           "rubbish",
                                           whole.substr(0, 100),
                                           whole.substr(0, whole.size() / 2),
                                           whole.substr(0, whole.size() - 3),
                                           std::string(whole).replace(4096, 4096, 4096, 'x')};
    for (const std::string& damaged : damages) {
        // Only the main save is overwritten, so the same last good copy has to serve in each round
        // and must not be used up by a recovery.
        folder.Write(SaveName, damaged);
        EXPECT_EQ(WholeGeneration(folder.Path()), 5) << damaged.size();
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("damaged")));
    }
    for (std::size_t i = 0; i < damages.size(); ++i)
        EXPECT_EQ(folder.Read(fmt::format("save.damaged-{}.db", i + 1)), damages[i]);
}

TEST_F(SqlitePreferencesTest, StartsAfreshWhenBothFilesAreDamaged)
{
    folder.Write(SaveName, "rubbish");
    folder.Write(SqlitePreferences::LastGoodName, "more rubbish");
    Save(1);
    EXPECT_EQ(log.TakeErrors().size(), 2U);
    EXPECT_EQ(folder.Read("save.damaged-2.db"), "more rubbish");
    EXPECT_EQ(WholeGeneration(folder.Path()), 1);
}

TEST_F(SqlitePreferencesTest, MendsAFileThatIsDamagedWhileTheGameRuns)
{
    {
        SqlitePreferences store(folder.Path());
        // The store is already open, so this damage cannot be found at opening; saving has to cope
        // with it.
        folder.Write(SaveName, std::string(5000, 'x'));
        SaveGeneration(store, 2);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("damaged")));
    EXPECT_EQ(WholeGeneration(folder.Path()), 2);
}

TEST_F(SqlitePreferencesTest, AFullDiskIsReportedAndCostsNoEarlierSave)
{
    Save(1);
    for (const rlim_t room : {0, 6000, 100'000}) {
        {
            SqlitePreferences store(folder.Path());
            // Declared after the store, so opening has room, and the limit is lifted again before
            // the store closes.
            const FullDisk full(room);
            store.SetString("large", std::string(200'000, 'x'));
            SaveGeneration(store, 2);
            EXPECT_FALSE(store.Flushed().contains("large"));
        }
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
        EXPECT_EQ(WholeGeneration(folder.Path()), 1);
    }

    SqlitePreferences store(folder.Path());
    store.SetInt("generation", 3);
    // The temporary lives until the end of the full expression, so it limits this flush only. The
    // next one must still have the unsaved value to write.
    EXPECT_FALSE((FullDisk(0), store.Flush()));
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(SqlitePreferencesTest, BeingKilledInTheMiddleOfSavingLeavesAWholeSave)
{
    Engine::Random random(1);
    for (int round = 0; round < 25; ++round) {
        std::array<int, 2> reports{};
        ASSERT_EQ(pipe(reports.data()), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            SqlitePreferences store(folder.Path());
            for (int generation = store.GetInt("generation") + 1;; ++generation) {
                SaveGeneration(store, generation);
                if (write(reports[1], &generation, sizeof generation) < 0)
                    _exit(1);
            }
        }
        // With this end left open in the parent, the draining loop below would never see the end
        // of the pipe.
        close(reports[1]);

        int confirmed = 0;
        const auto readReport = [&] { return read(reports[0], &confirmed, sizeof confirmed) > 0; };
        // Waits for one finished save, so there is a whole generation to find however early the
        // kill comes.
        EXPECT_TRUE(readReport());
        usleep(static_cast<useconds_t>(random.Range(0, 8000)));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        // Reports still in the pipe are read out, which leaves the last one in confirmed; a read
        // at the end of the pipe does not change it.
        while (readReport()) {
        }
        close(reports[0]);

        // The saver may die between a flush and its report: after a report of 7, the folder may
        // hold 7 or 8, but not 6 or a mixture.
        EXPECT_THAT(WholeGeneration(folder.Path()), testing::AnyOf(confirmed, confirmed + 1));
    }
}

TEST_F(SqlitePreferencesTest, SetsAsideTheSaveAsItWasFoundOnce)
{
    Save(1);
    SqlitePreferences store(folder.Path());
    SaveGeneration(store, 2);
    store.SetAsideCopy();
    store.SetAsideCopy();
    EXPECT_FALSE(fs::exists(folder / "save.as-found-2.db"));

    const TemporaryFolder other;
    // The copy holds generation 1 although 2 was flushed before it was made. It is opened in
    // another folder because store still holds the first.
    fs::copy_file(folder / "save.as-found-1.db", other / SaveName);
    EXPECT_EQ(WholeGeneration(other.Path()), 1);
}

} // namespace
} // namespace Vantor::Platform
