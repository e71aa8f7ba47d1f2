#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace fennick {

/// `Error` is a line that code chose to write; `Fault` is an error that escaped a callback, which no test tolerates.
enum class LogLevel { Debug, Info, Warning, Error, Fault };

/// "debug", "info" and so on, as a line of the log names its level.
std::string_view GetName(LogLevel level);

using LogSink = std::function<void(LogLevel, std::string_view)>;

namespace Log {

void Write(LogLevel level, std::string_view message);

/// Replaces the destination and returns the one before it. Without a sink, all but debug lines go to standard error.
LogSink SetSink(LogSink sink);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace fennick
