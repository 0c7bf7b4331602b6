#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The folder that holds everything the game loads. Assets are named by their path inside it.
namespace Vantor::Engine::Assets {

/// "assets" beside the program or in a folder above it (a build tree), or "share/pellmark/assets" (an installation).
const std::filesystem::path& Root();
void SetRoot(std::filesystem::path folder);

std::filesystem::path Path(std::string_view name);
bool Exists(std::string_view name);

/// The whole file; a DataError when it cannot be read.
std::string Read(std::string_view name);

} // namespace Vantor::Engine::Assets
