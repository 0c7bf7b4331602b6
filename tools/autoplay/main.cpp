/*
 * Runs the automatic player from the command line until enough waves are won or one wave is lost
 * too often in a row. Each battle is printed as a table row when it ends and kept for the summary,
 * which measures the run against the fixed targets below. The driver quits after the summary, and
 * its errors go to the error stream. The exit status follows the result of that quit, not how well
 * the campaign went.
 */
#include "autoplay/AutoPlayer.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>

namespace Pellmark {

namespace {

/// What the campaign is judged by, up to this wave.
constexpr int JudgedWaves = 60;
/// Won at the first try, each of these.
constexpr int OutrightWaves = 5;
/// What a battle should last.
constexpr double ShortestBattle = 20;
constexpr double LongestBattle = 60;

struct AutoplayOptions {
    std::filesystem::path saveFolder;
    std::uint64_t seed = 1;
    int waves = JudgedWaves;
    bool buysNothing = false;
    /// Lost on one wave this many times in a row, the player is stopped.
    int stoppingLosses = 5;
};

// The widths match those in `PrintRow`, so change both together. The battle column is 7 wide here,
// and 6 plus the `s` there.
void PrintHeader()
{
    fmt::print("{:>5} {:>6} {:>4} {:<6} {:>7} {:>11} {:>11} {:>6} {:>9} {:>6}\n", "wave", "level", "map", "result",
               "battle", "gold before", "gold after", "army", "upgrades", "bought");
}

// The second wave of level 3 shows as `3.2`, a lost boss battle as `lost*`, and two cards with one
// upgrade as `2c1u`.
void PrintRow(const WaveRow& row)
{
    const std::string level = fmt::format("{}.{}", row.level, row.waveInLevel);
    const std::string_view outcome = row.isWon ? "won" : (row.isGivenUp ? "quit" : "lost");
    const std::string result = fmt::format("{}{}", outcome, row.isBoss ? "*" : "");
    const std::string bought = fmt::format("{}c{}u", row.cardsBought, row.upgradesBought);
    fmt::print("{:>5} {:>6} {:>4} {:<6} {:>6.1f}s {:>11} {:>11} {:>6} {:>9} {:>6}\n", row.wave, level, row.map, result,
               row.battleSeconds, row.goldBefore, row.goldAfter, row.army, row.upgrades, bought);
    // Lets each row appear as its battle ends, even when the output goes to a pipe or a file, and
    // keeps it if a later battle throws.
    std::fflush(stdout);
}

/// The figures that the campaign is tuned to.
void PrintSummary(const std::vector<WaveRow>& rows, int wavesWon, int stoppedAt, int stoppingLosses)
{
    int firstTryWins = 0;
    for (int wave = 1; wave <= OutrightWaves; ++wave) {
        // Counts a wave only if it has a single row and that row is a win. Waves won before this
        // run have no row, so a save that starts at wave 4 can reach 2 of 5 at best.
        const auto tries = std::ranges::count(rows, wave, &WaveRow::wave);
        firstTryWins += tries == 1 &&
                        std::ranges::any_of(rows, [wave](const WaveRow& row) { return row.wave == wave && row.isWon; });
    }
    int judged = 0;
    int losses = 0;
    int streak = 0;
    int longestStreak = 0;
    std::vector<double> seconds;
    for (const WaveRow& row : rows) {
        // Only a win resets the streak, so lost, lost, won, lost gives a longest run of 2. Battles
        // given up count as losses here.
        streak = row.isWon ? 0 : streak + 1;
        longestStreak = std::max(longestStreak, streak);
        seconds.push_back(row.battleSeconds);
        // Keeps waves 6 to 60. The first five have their own figure, and later ones are not
        // judged.
        if (row.wave > OutrightWaves && row.wave <= JudgedWaves) {
            ++judged;
            losses += !row.isWon;
        }
    }
    fmt::print("\nbattles {}, waves won {}, first {} waves won outright: {}/{}\n", rows.size(), wavesWon, OutrightWaves,
               firstTryWins, OutrightWaves);
    // The check avoids dividing by zero when no judged wave was fought.
    fmt::print("waves {}-{}: {} battles, {} lost ({:.0f}%)\n", OutrightWaves + 1, JudgedWaves, judged, losses,
               judged > 0 ? 100.0 * losses / judged : 0.0);
    // The order gives the shortest, longest and median below. For an even number of battles the
    // median is the upper of the middle two: of 4, the one at index 2.
    std::ranges::sort(seconds);
    // Battles of exactly 20 or 60 seconds count as inside.
    const auto outside =
        std::ranges::count_if(seconds, [](double battle) { return battle < ShortestBattle || battle > LongestBattle; });
    fmt::print("longest run of losses {}\n", longestStreak);
    if (!seconds.empty())
        fmt::print("battles {:.1f}-{:.1f} s, median {:.1f} s, {} outside {:.0f}-{:.0f} s\n", seconds.front(),
                   seconds.back(), seconds[seconds.size() / 2], outside, ShortestBattle, LongestBattle);
    // Waves count from 1, so 0 means that the run was not stopped.
    if (stoppedAt > 0)
        fmt::print("stopped at wave {}: {} losses in a row on it\n", stoppedAt, stoppingLosses);
}

// Returns whether the process should report success.
bool Autoplay(int argc, char** argv)
{
    AutoplayOptions options;
    CLI::App commandLine("Plays Pellmark by taps alone, as a player who takes no shop package and watches no video, "
                         "and prints a table of the waves.",
                         "pellmark-autoplay");
    commandLine.add_option("--save-dir", options.saveFolder, "The save folder; an empty one starts a new game")
        ->required()
        ->type_name("DIR");
    commandLine.add_option("--seed", options.seed, "Seeds the game's random numbers and the player's aim (default: 1)");
    commandLine.add_option("--waves", options.waves, "Plays until this many waves are won (default: 60)")
        ->check(CLI::Range(1, 100000));
    commandLine
        .add_option("--stop-after", options.stoppingLosses,
                    "Stops after this many losses in a row on one wave (default: 5)")
        ->check(CLI::Range(1, 100000));
    commandLine.add_flag("--buys-nothing", options.buysNothing, "Never buys an army card or an upgrade");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a `ParseError`. `exit` prints the text and gives 0 for
        // help, so that counts as success, while a bad argument does not.
        return commandLine.exit(error) == 0;
    }

    // With the signal ignored, a write past the file size limit fails with an error instead of
    // ending the process. Set before the driver exists, so that it covers all its writes.
    std::signal(SIGXFSZ, SIG_IGN);
    DriverOptions driverOptions;
    driverOptions.saveFolder = options.saveFolder;
    driverOptions.seed = options.seed;
    Driver driver(std::move(driverOptions));
    // One seed feeds both the game and the aim.
    AutoPlayer player(driver, options.buysNothing ? Spending::Nothing : Spending::Sensible, options.seed);
    player.Begin();

    PrintHeader();
    std::vector<WaveRow> rows;
    int stoppedAt = 0;
    // The waves already won in the save count too, so a save that has reached the goal plays no
    // battle.
    for (int lossesHere = 0; player.WavesWon() < options.waves;) {
        // The reference holds until the next row is added, which may move the rows; it is not used
        // beyond this pass.
        const WaveRow& row = rows.emplace_back(player.PlayRound());
        PrintRow(row);
        lossesHere = row.isWon ? 0 : lossesHere + 1;
        // The counter grows by one and the option is at least 1, so equality cannot be skipped.
        // With the default, the fifth loss in a row stops the run.
        if (lossesHere == options.stoppingLosses) {
            stoppedAt = row.wave;
            break;
        }
    }
    PrintSummary(rows, player.WavesWon(), stoppedAt, options.stoppingLosses);

    // Quits before the errors are listed, so that those raised while quitting are shown as well.
    const bool isSaved = driver.Quit();
    for (const std::string& error : driver.Errors())
        std::cerr << "error: " << error << '\n';
    return isSaved;
}

} // namespace

} // namespace Pellmark

int main(int argc, char** argv)
{
    try {
        return Pellmark::Autoplay(argc, argv) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        // An exception that ends a run lands here, such as a battle with no way out. The rows
        // printed so far stand, but there is no summary.
        std::cerr << "pellmark-autoplay: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
