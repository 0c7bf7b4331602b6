#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

/// File operations for the save folder. Each throws a std::runtime_error that names the file when it fails.
namespace Vantor::Platform::Files {

/// An open file or folder, closed when this goes.
class Descriptor {
public:
    Descriptor(std::filesystem::path file, int flags);
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    void Write(std::string_view bytes);
    /// Returns once what was written would survive a power cut.
    void Sync();
    /// False when someone else holds the lock. It is released on closing, or when the process dies.
    bool TryLock();

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path path;
    int number;
};

/// The whole of a regular file that is no larger than `limit` bytes.
std::string Read(const std::filesystem::path& file, std::size_t limit);

/// A reader sees the old content or the new, never a part.
void Replace(const std::filesystem::path& file, std::string_view content);

/// The path with `suffix` added to its name.
std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix);

} // namespace Vantor::Platform::Files
