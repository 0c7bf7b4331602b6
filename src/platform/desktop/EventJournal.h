#pragma once

#include "engine/assets/Json.h"
#include "platform/EventParameter.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Vantor::Platform {

/// A file of JSON lines. When it is full it becomes "NAME.old", in the place of the one before.
class EventJournal {
public:
    explicit EventJournal(std::filesystem::path file, std::uintmax_t largestSize = std::uintmax_t{1024} * 1024)
        : file(std::move(file)), largestSize(largestSize)
    {
    }

    /// Adds a line of the time, the service and `details`. A failure is logged once and never reaches the game.
    void Append(std::string_view service, const std::vector<Engine::Json::Member>& details);

private:
    std::filesystem::path file;
    std::uintmax_t largestSize;
    bool hasWarned = false;
};

/// An object with one member for each parameter.
Engine::Json ToJson(EventParameters parameters);

} // namespace Vantor::Platform
