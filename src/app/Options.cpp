/*
 * Turns the command line into an Options, or into an error that points to --help. DeclareOptions
 * ties each option to a field, ParseCommandLine runs the parser, and ParseOptions joins the two
 * and checks the remote source at the end. Callbacks reject bad values by throwing a
 * ValidationError, which ParseCommandLine turns into a FatalError.
 */
#include "app/Options.h"

#include "engine/core/Errors.h"
#include "platform/Http.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <glm/common.hpp>

#include <sstream>

namespace Pellmark {

using namespace Vantor::Engine;
using namespace Vantor::Platform;

namespace {

// Both limits are themselves allowed.
constexpr int ShortestSide = 180;
constexpr int LongestSide = 4096;

PixelSize ParseSize(const std::string& text)
{
    // Zero is below the shortest side, so a number that is never read, as in "540x", fails the
    // range check.
    PixelSize size{0, 0};
    char separator = 0;
    std::istringstream stream(text);
    stream >> size.x >> separator >> size.y;
    // Reaching the end of the text proves that nothing follows the height: "540x960" passes and
    // "540x960p" does not. Clamping changes a size that is out of range, so 100x960 becomes
    // 180x960, differs from what was read and is refused.
    if (!stream.eof() || separator != 'x' || glm::clamp(size, ShortestSide, LongestSide) != size) {
        throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}, not \"{}\"",
                                                         ShortestSide, LongestSide, text));
    }
    return size;
}

PlatformKind ParsePlatform(const std::string& text)
{
    if (const auto kind = EnumFromName<PlatformKind>(text))
        return *kind;
    throw CLI::ValidationError("--platform", fmt::format("expected android, iphone or editor, not \"{}\"", text));
}

} // namespace

// The callbacks keep a reference to options and run during the parse, so options must live at
// least until then.
void DeclareOptions(CLI::App& commandLine, Options& options)
{
    commandLine.set_version_flag("--version", "Pellmark " PELLMARK_VERSION, "Print the version and exit");
    commandLine
        .add_option_function<std::string>(
            "--save-dir",
            [&options](const std::string& text) {
                // An empty name is a script's unset variable, not a wish to use the player's own save.
                if (text.empty())
                    throw CLI::ValidationError("--save-dir", "expected a folder, not an empty name");
                options.saveFolder = text;
            },
            "Where progress is kept (the game's default: $XDG_DATA_HOME/pellmark)")
        ->type_name("DIR");
    commandLine.add_option("--remote", options.remote, "Remote values to use in place of the shipped ones")
        ->type_name("FILE_OR_URL");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
            "The size of the screen in pixels (default: 540x960)")
        ->type_name("WxH");
    commandLine
        .add_option_function<std::string>(
            "--platform", [&options](const std::string& text) { options.platform = ParsePlatform(text); },
            "Behave as android (the default), iphone, or editor, which has the cheat screens")
        ->type_name("NAME");
}

bool ParseCommandLine(CLI::App& commandLine, int argc, const char* const* argv)
{
    try {
        commandLine.parse(argc, argv);
        return true;
    } catch (const CLI::Success& request) {
        // Requests for help or the version arrive as Success, which is itself a ParseError, so it
        // has to be caught first or --help would be reported as a mistake. The exit call prints
        // the text and does not end the program.
        commandLine.exit(request);
        return false;
    } catch (const CLI::ParseError& mistake) {
        throw FatalError(fmt::format("{} (see --help)", mistake.what()));
    }
}

std::optional<Options> ParseOptions(int argc, const char* const* argv)
{
    Options options;
    CLI::App commandLine("Pellmark: raise an army and topple the enemy's castle.", "pellmark");
    DeclareOptions(commandLine, options);
    if (!ParseCommandLine(commandLine, argc, argv))
        return std::nullopt;
    // Checked here and not in DeclareOptions, so a tool that calls the other two functions itself
    // has to do its own check.
    if (!options.remote.empty() && !IsWebAddress(options.remote) && !std::filesystem::is_regular_file(options.remote))
        throw FatalError(
            fmt::format("--remote: \"{}\" is neither a file nor an http or https address", options.remote));
    return options;
}

} // namespace Pellmark
