/*
 * Wraps POSIX file descriptors and turns failed calls into exceptions that carry the path. Read
 * and Replace handle whole files, and Replace writes its draft through a Descriptor.
 */
#include "platform/desktop/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace Vantor::Platform::Files {

namespace fs = std::filesystem;

// `number` is opened from `path`, so `path` must stay declared first. A file created here is open
// to its owner alone, and child programs do not inherit the descriptor.
Descriptor::Descriptor(fs::path file, int flags)
    : path(std::move(file)), number(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR))
{
    if (number < 0)
        Fail();
}

Descriptor::~Descriptor()
{
    close(number);
}

void Descriptor::Write(std::string_view bytes)
{
    // One call may take only part: if 60 of 100 bytes are written, the next round offers the other
    // 40. A call interrupted by a signal is repeated.
    while (!bytes.empty()) {
        const ssize_t written = write(number, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            Fail();
    }
}

void Descriptor::Sync()
{
    // Some file systems have nothing to sync, and say so with EINVAL.
    if (fsync(number) != 0 && errno != EINVAL)
        Fail();
}

bool Descriptor::TryLock()
{
    if (flock(number, LOCK_EX | LOCK_NB) == 0)
        return true;
    if (errno != EWOULDBLOCK)
        Fail();
    return false;
}

// Reads errno, so call it before anything else can change that.
void Descriptor::Fail() const
{
    throw std::system_error(errno, std::generic_category(), path.string());
}

std::string Read(const fs::path& file, std::size_t limit)
{
    // Opening a pipe or a device could block for ever.
    std::ifstream stream;
    if (fs::is_regular_file(file))
        stream.open(file, std::ios::binary);
    if (!stream.is_open())
        throw std::runtime_error(fmt::format("{}: the file is missing or cannot be read", file.string()));

    // The extra byte reveals a file that is too large: with a limit of 10, reading 11 bytes means
    // failure.
    std::string content(limit + 1, '\0');
    stream.read(content.data(), std::ssize(content));
    content.resize(static_cast<std::size_t>(stream.gcount()));
    if (content.size() > limit)
        throw std::runtime_error(fmt::format("{}: the file is larger than {} bytes", file.string(), limit));
    return content;
}

void Replace(const fs::path& file, std::string_view content)
{
    const fs::path draft = WithSuffix(file, ".new");
    // The temporary closes the draft at the end of this statement, before the rename. The draft
    // lies in the same folder because a rename cannot cross file systems.
    Descriptor(draft, O_WRONLY | O_CREAT | O_TRUNC).Write(content);
    fs::rename(draft, file);
}

fs::path WithSuffix(fs::path file, std::string_view suffix)
{
    return file += suffix;
}

} // namespace Vantor::Platform::Files
