#include "platform/log_file.h"

namespace fennick {

LogFile::LogFile(const std::filesystem::path& folder) : stream(Open(folder), &std::fclose) {
    if (stream) outer = Log::SetSink([this](LogLevel level, std::string_view line) { Write(level, line); });
}

LogFile::~LogFile() {
    if (stream) Log::SetSink(std::move(outer));
}

void LogFile::Write(LogLevel level, std::string_view line) {
    // Each line is flushed, so that a run that ends in a crash leaves what led up to it.
    fmt::print(stream.get(), "[{}] {}\n", GetName(level), line);
    std::fflush(stream.get());
    if (outer) outer(level, line);
}

}  // namespace fennick
