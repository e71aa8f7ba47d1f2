#include <emscripten.h>

#include "platform/log_file.h"

namespace fennick {
namespace {

// The page's console hears every line at its debug level, which a browser shows only when asked for: the log file
// lives in the page's own storage, where nobody reads it, and the browser tests follow the game through these lines.
// clang-format off
EM_JS(void, EchoToConsole, (const char* level, const char* line, size_t length), {
    console.debug("[" + UTF8ToString(level) + "] " + UTF8ToString(line, length));
});
// clang-format on

}  // namespace

// The console hears the lines even when the file cannot be written.
LogFile::LogFile(const std::filesystem::path& folder) : stream(Open(folder), &std::fclose) {
    outer = Log::SetSink([this](LogLevel level, std::string_view line) { Write(level, line); });
}

LogFile::~LogFile() { Log::SetSink(std::move(outer)); }

void LogFile::Write(LogLevel level, std::string_view line) {
    if (stream) {
        fmt::print(stream.get(), "[{}] {}\n", GetName(level), line);
        std::fflush(stream.get());
    }
    EchoToConsole(GetName(level).data(), line.data(), line.size());
    if (outer) outer(level, line);
}

}  // namespace fennick
