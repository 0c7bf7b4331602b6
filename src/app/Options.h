#pragma once

#include "engine/render/Bitmap.h"
#include "platform/Device.h"

#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace Pellmark {

/// What the command line chooses.
struct Options {
    /// Empty for the user's own data folder.
    std::filesystem::path saveFolder;
    /// A file or a web address; empty for the values that ship with the game.
    std::string remote;
    Vantor::Engine::PixelSize size{540, 960};
    Vantor::Platform::PlatformKind platform = Vantor::Platform::PlatformKind::Android;
};

/// Empty when the command line only asked for help or the version, which has been printed. A wrong option is a
/// FatalError.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

// For tools that run the game and take more options.
void DeclareOptions(CLI::App& commandLine, Options& options);
/// False when there is nothing more to do.
bool ParseCommandLine(CLI::App& commandLine, int argc, const char* const* argv);

} // namespace Pellmark
