#pragma once

#include <fmt/core.h>

#include <string_view>

/// The log, on standard error. Safe on any thread.
namespace glimmerpot::Log
{
enum class Level
{
    Debug,
    Info,
    Warning,
    Error,
    Off
};

/// Lines below this level are dropped. Warning at first.
void SetLevel(Level level);
void Write(Level level, std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}
} // namespace glimmerpot::Log
