#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

#include "base/log.h"

namespace fennick {

/// Keeps a run's whole log, debug lines too, in `fennick.log` of the data folder, and the run before's in
/// `fennick.log.1`. A line also goes to the destination that was set before, if there was one (a test's), and never
/// to the terminal: only what stops the game from starting is shown there. When the file cannot be written, the log
/// stays where it was and says so.
class LogFile {
public:
    static constexpr const char* kFileName = "fennick.log";

    explicit LogFile(const std::filesystem::path& folder);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    void Write(LogLevel level, std::string_view line);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream;
    LogSink outer;
};

}  // namespace fennick
