#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Vantor {

/// While it lives, no file can be written past that many bytes. The limit belongs to the process, so it needs no
/// privilege and no file system of its own.
class FullDisk {
public:
    explicit FullDisk(rlim_t room) : previousHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &previous);
        const rlimit limit{room, previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previous{};
    void (*previousHandler)(int);
};

} // namespace Vantor
