#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <string>

namespace Vantor::Engine::Log {

namespace {

Level currentLevel = Level::Info;
Sink currentSink;

} // namespace

void SetLevel(Level lowestShown)
{
    currentLevel = lowestShown;
}

bool IsShown(Level level)
{
    return level >= currentLevel;
}

Sink SetSink(Sink sink)
{
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, fmt::string_view format, fmt::format_args args)
{
    if (!IsShown(level))
        return;
    const std::string line = fmt::vformat(format, args);
    if (currentSink) {
        currentSink(level, line);
        return;
    }
    constexpr std::array prefixes{"info", "warning", "error"};
    std::fprintf(stderr, "%s: %s\n", prefixes[static_cast<std::size_t>(level)], line.c_str());
}

} // namespace Vantor::Engine::Log
