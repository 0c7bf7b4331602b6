#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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

} // namespace
} // namespace Pellmark
