/*
 * Filters, formats and delivers log lines. Write drops a line below the current level, formats the
 * others, strips their colour tags and passes the result to the sink, or to standard error when
 * none is set. The level and the sink are globals without a lock.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string>

namespace Vantor::Engine::Log {

namespace {

Level currentLevel = Level::Info;
Sink currentSink;

/// The length of the colour tag that `text` begins with ("<color=cyan>", "<color=#FF0000>", "</color>"), or 0.
std::size_t ColorTagLength(std::string_view text)
{
    constexpr std::string_view Closing = "</color>";
    constexpr std::string_view Opening = "<color=";
    if (text.starts_with(Closing))
        return Closing.size();
    if (!text.starts_with(Opening))
        return 0;
    const std::size_t end = text.find('>', Opening.size());
    // Without a '>' the length here is huge and substr cuts it to the rest of the text; the npos
    // test below then rejects the tag.
    const std::string_view value = text.substr(Opening.size(), end - Opening.size());
    const bool isColor = end != std::string_view::npos && !value.empty() && std::ranges::all_of(value, [](char c) {
                             return std::isalnum(static_cast<unsigned char>(c)) || c == '#';
                         });
    // For "<color=cyan>" the '>' is at index 11, so the length is 12.
    return isColor ? end + 1 : 0;
}

/// Lines may carry the colour markup of a console that draws it; the log is plain text.
std::string WithoutColorTags(std::string_view line)
{
    std::string plain;
    plain.reserve(line.size());
    for (std::size_t i = 0; i < line.size();) {
        if (const std::size_t tag = ColorTagLength(line.substr(i)); tag > 0) {
            i += tag;
        } else {
            plain += line[i];
            ++i;
        }
    }
    return plain;
}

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
    const std::string line = WithoutColorTags(fmt::vformat(format, args));
    if (currentSink) {
        // The sink gets a view of a local string, so it must copy the text to keep it after the
        // call.
        currentSink(level, line);
        return;
    }
    // Indexed by the level's value, so the order must match the Level enumeration.
    constexpr std::array prefixes{"info", "warning", "error"};
    std::fprintf(stderr, "%s: %s\n", prefixes[static_cast<std::size_t>(level)], line.c_str());
}

} // namespace Vantor::Engine::Log
