/*
 * Makes a uniquely named folder under the system's temporary directory and gives access to files
 * in it by name, until the destructor removes it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Vantor {

/// A new empty folder, removed with everything in it when this goes.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "pellmark-test-XXXXXX";
        // `mkdtemp` replaces the six X's in place, so it needs a writable string, and the path is
        // taken only afterwards.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("No temporary folder could be made");
        path = pattern;
    }

    // A copy would remove the same folder a second time, while the other object might still be
    // using it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder()
    {
        // Receives a failed removal, which would otherwise throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(std::string_view name) const { return path / name; }

    /// Returns the file's path.
    std::filesystem::path Write(std::string_view name, std::string_view content) const
    {
        // The stream is a temporary, so the file is closed before its path is returned.
        std::ofstream(path / name, std::ios::binary) << content;
        return path / name;
    }

    std::string Read(std::string_view name) const
    {
        // A file that cannot be opened reads as empty text.
        std::ifstream file(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::filesystem::path path;
};

} // namespace Vantor
