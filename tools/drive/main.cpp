/*
 * Turns the command line into DriverOptions, runs one Driver on the commands from standard input,
 * and gives the outcome as the exit code. Answers go to standard output and errors to standard
 * error, so the two can be read apart.
 */
#include "drive/Commands.h"
#include "drive/Driver.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace Pellmark {

using namespace Vantor::Platform;

namespace {

// CLI11 counts a ValidationError as a parse error, so a bad date is treated like any other wrong
// argument.
LocalTime ParseNow(const std::string& text)
{
    if (const std::optional<LocalTime> time = ParseLocalTime(text))
        return *time;
    throw CLI::ValidationError("--now", "expected a date and time such as 2026-03-02T10:00:00");
}

void DeclareDriverOptions(CLI::App& commandLine, DriverOptions& options)
{
    // Has to come first: get_option throws for an option that has not been declared, and the next
    // two lines adjust options declared here.
    DeclareOptions(commandLine, options);
    commandLine.get_option("--save-dir")->required();
    commandLine.get_option("--remote")->type_name("FILE");
    commandLine.add_option("--seed", options.seed, "Seeds the game's random numbers (default: 1)");
    commandLine.add_option_function<std::string>(
        "--now", [&options](const std::string& text) { options.now = ParseNow(text); },
        "The local time at the start (default: 2026-03-02T10:00:00)");
    commandLine.add_option("--dpi", options.dpi, "The screen's density (default: 240)")->check(CLI::Range(1, 2000));
    // The check runs before the callback, so LanguageFromTag sees only the two listed tags.
    commandLine
        .add_option_function<std::string>(
            "--language", [&options](const std::string& tag) { options.language = LanguageFromTag(tag); },
            "The device's language (default: en)")
        ->check(CLI::IsMember({"en", "zh-TW"}));
    commandLine.add_flag("--eea", options.isInEea, "The device is in the European Economic Area");
}

bool Drive(int argc, char** argv)
{
    DriverOptions options;
    CLI::App commandLine("Plays Pellmark from commands on standard input: see docs/driver.md.", "pellmark-drive");
    DeclareDriverOptions(commandLine, options);
    // No Driver is made in this case, and the program exits with success.
    if (!ParseCommandLine(commandLine, argc, argv))
        return true;

    // A write past a limit on file sizes should fail like any other, and be reported.
    std::signal(SIGXFSZ, SIG_IGN);
    Driver driver(std::move(options));
    const bool isSaved = RunCommands(driver, std::cin, std::cout);
    // What is left in the log after the last command is printed here; it does not change the exit
    // code.
    for (const std::string& unread : driver.Errors())
        std::cerr << "error: " << unread << '\n';
    return isSaved;
}

} // namespace

} // namespace Pellmark

int main(int argc, char** argv)
{
    // Catching here also makes sure that the stack unwinds, so the Driver is destroyed before the
    // program ends.
    try {
        return Pellmark::Drive(argc, argv) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::cerr << "pellmark-drive: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
