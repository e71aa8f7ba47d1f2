/*
 * Passes each line to one replaceable sink, with writing and replacing under the same lock.
 */
#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace fennick::Log {
namespace {

// Recursive, so that a sink can write to the log itself without deadlock.
std::recursive_mutex mutex;
LogSink currentSink;

}  // namespace

void Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex);
    if (currentSink) {
        currentSink(level, message);
    } else if (level != LogLevel::Debug) {
        fmt::print(stderr, "[{}] {}\n", GetName(level), message);
    }
}

LogSink SetSink(LogSink sink) {
    std::lock_guard lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace fennick::Log

std::string_view fennick::GetName(LogLevel level) {
    // Indexed by level, so the order must match `LogLevel`.
    constexpr std::string_view kNames[] = {"debug", "info", "warning", "error", "fault"};
    return kNames[static_cast<int>(level)];
}
