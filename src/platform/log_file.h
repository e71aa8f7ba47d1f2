#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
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
    /// Moves the run before's file aside and opens this run's: null, with a warning, when it cannot.
    static std::FILE* Open(const std::filesystem::path& folder);
    void Write(LogLevel level, std::string_view line);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream;
    LogSink outer;
};

inline std::FILE* LogFile::Open(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::filesystem::rename(file, file.string() + ".1", ignored);
    std::FILE* const stream = std::fopen(file.c_str(), "w");
    if (!stream) {
        Log::Warning("The log cannot be written to {} ({}), so it is shown here instead", file.string(),
                     std::strerror(errno));
    }
    return stream;
}

}  // namespace fennick
