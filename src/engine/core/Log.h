#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

/// The game's log. Lines below the current level are dropped before they are formatted.
namespace Vantor::Engine::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void SetLevel(Level lowestShown);
bool IsShown(Level level);

/// Sends lines to `sink` and returns the previous one. An empty sink means standard error.
Sink SetSink(Sink sink);

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, format, fmt::make_format_args(args...));
}

} // namespace Vantor::Engine::Log
