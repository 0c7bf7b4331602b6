#include "engine/core/Random.h"
#include "platform/desktop/SqlitePreferences.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <thread>

namespace Pellmark {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// The real program, without a display or a sound card. It is killed if it outlives this object.
class Program {
public:
    Program(const fs::path& saveFolder, const fs::path& errorFile)
    {
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("pellmark");
        const std::array<const char*, 7> command{"env",
                                                 "SDL_VIDEODRIVER=offscreen",
                                                 "SDL_AUDIODRIVER=dummy",
                                                 program.c_str(),
                                                 "--save-dir",
                                                 saveFolder.c_str(),
                                                 nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT, S_IRWXU);
        const int failure =
            posix_spawnp(&id, command[0], &actions, nullptr, const_cast<char**>(command.data()), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failure != 0)
            throw std::runtime_error("The program could not be started");
    }

    ~Program()
    {
        Send(SIGKILL);
        ExitCode();
    }

    bool IsRunning() { return !hasEnded && !(hasEnded = waitpid(id, &status, WNOHANG) != 0); }

    void Send(int signal)
    {
        if (IsRunning())
            kill(id, signal);
    }

    /// Waits for the end; -1 when a signal brought it about.
    int ExitCode()
    {
        while (IsRunning())
            std::this_thread::sleep_for(5ms);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t id = 0;
    int status = 0;
    bool hasEnded = false;
};

TEST(ProgramTest, RefusesASecondCopyInOneLineAndQuitsCleanlyOnASignal)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        const Vantor::TemporaryFolder folder;
        Program first(folder / "save", folder / "first");
        while (first.IsRunning() && !fs::exists(folder / "save/save.db"))
            std::this_thread::sleep_for(5ms);
        ASSERT_TRUE(first.IsRunning()) << folder.Read("first");

        EXPECT_EQ(Program(folder / "save", folder / "second").ExitCode(), 1);
        EXPECT_THAT(folder.Read("second"), testing::MatchesRegex("pellmark: [^\n]*already running[^\n]*\n"));

        first.Send(signal);
        EXPECT_EQ(first.ExitCode(), 0) << folder.Read("first");
    }
}

/// PELLMARK_KILL_ROUNDS=200 kills the program that many times instead.
int KillRounds()
{
    const char* rounds = std::getenv("PELLMARK_KILL_ROUNDS");
    return rounds && *rounds ? std::atoi(rounds) : 8;
}

/// What the save in that folder holds, found whole: a damaged file would log an error.
Vantor::Platform::PreferenceMap ReadSave(const fs::path& saveFolder)
{
    const Vantor::Engine::LogCapture log;
    return Vantor::Platform::SqlitePreferences(saveFolder).Flushed();
}

TEST(ProgramTest, AKillWhileSavingLeavesTheLastOrThePreviousSaveWhole)
{
    const Vantor::TemporaryFolder folder;
    const fs::path save = folder / "save";
    {
        // Keys of its own make the save span many pages; the game keeps them, and writes them again at each save.
        Vantor::Platform::SqlitePreferences store(save);
        for (int i = 0; i < 64; ++i)
            store.SetString(fmt::format("page_filler_{}", i), std::string(600, static_cast<char>('a' + i % 26)));
        store.SetString("Gold", "777");
        ASSERT_TRUE(store.Flush());
    }

    // The program saves as it starts and as it quits; it is killed at random times through both.
    Vantor::Engine::Random random(static_cast<std::uint64_t>(KillRounds()));
    Vantor::Platform::PreferenceMap previous = ReadSave(save);
    for (int round = 0; round < KillRounds(); ++round) {
        {
            Program program(save, folder / "errors");
            std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(0, 1500)));
            program.Send(SIGTERM);
            std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 30'000)));
            program.Send(SIGKILL);
            program.ExitCode();
        }
        Vantor::Platform::PreferenceMap found = ReadSave(save);
        // Game values may move on between two saves of an idle game, but none goes missing, and the planted ones stay.
        for (const auto& [key, value] : previous) {
            ASSERT_TRUE(found.contains(key)) << key << " in round " << round;
            if (key.starts_with("page_filler_") || key == "Gold") {
                EXPECT_EQ(found.at(key), value) << key << " in round " << round;
            }
        }
        const auto lastVisit = [](const Vantor::Platform::PreferenceMap& saved) {
            const auto visit = saved.find("last_time_online");
            return visit == saved.end() ? 0 : std::get<int>(visit->second);
        };
        EXPECT_GE(lastVisit(found), lastVisit(previous)) << round;
        previous = std::move(found);
    }
}

} // namespace
} // namespace Pellmark
