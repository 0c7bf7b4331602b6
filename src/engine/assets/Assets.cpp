/*
 * Finds the assets folder and reads files from it. Path, Exists and Read all go through Root,
 * which searches on first use and keeps the answer in one variable of this file. SetRoot replaces
 * that answer, so calling it first avoids the search.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Errors.h"

#include <SDL.h>
#include <fmt/core.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace Vantor::Engine::Assets {

namespace {

std::filesystem::path root;

std::filesystem::path FindRoot()
{
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    std::filesystem::path folder = programFolder ? programFolder.get() : "";
    // The root of the file system has no relative part, which ends the climb; its parent is
    // itself.
    for (; folder.has_relative_path(); folder = folder.parent_path()) {
        for (const char* place : {"assets", "share/pellmark/assets"}) {
            std::error_code ignored;
            if (std::filesystem::is_directory(folder / place, ignored))
                return folder / place;
        }
    }
    throw DataError("the assets folder was not found beside the program or above it");
}

} // namespace

const std::filesystem::path& Root()
{
    // An empty path means not yet known, so SetRoot with an empty path brings the search back.
    if (root.empty())
        root = FindRoot();
    return root;
}

void SetRoot(std::filesystem::path folder)
{
    root = std::move(folder);
}

std::filesystem::path Path(std::string_view name)
{
    return Root() / name;
}

bool Exists(std::string_view name)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(Path(name), ignored);
}

std::string Read(std::string_view name)
{
    // Binary mode keeps every byte, which formats such as .glb depend on.
    std::ifstream file(Path(name), std::ios::binary);
    // Some platforms open a folder as a stream without complaint, hence the second test.
    if (!file || !Exists(name))
        throw DataError(fmt::format("{}: the file is missing or cannot be read", Path(name).string()));
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

} // namespace Vantor::Engine::Assets
