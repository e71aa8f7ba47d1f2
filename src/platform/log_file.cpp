#include "platform/log_file.h"

#include <cerrno>
#include <cstring>

namespace fennick {

LogFile::LogFile(const std::filesystem::path& folder) : stream(nullptr, &std::fclose) {
    const std::filesystem::path file = folder / kFileName;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::filesystem::rename(file, file.string() + ".1", ignored);
    stream.reset(std::fopen(file.c_str(), "w"));
    if (!stream) {
        Log::Warning("The log cannot be written to {} ({}), so it is shown here instead", file.string(),
                     std::strerror(errno));
        return;
    }
    outer = Log::SetSink([this](LogLevel level, std::string_view line) { Write(level, line); });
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
