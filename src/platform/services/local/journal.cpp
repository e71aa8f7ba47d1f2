/*
 * Keeps each entry twice: as a JSON line on disk, and in a short in-memory list that can be
 * queried by kind.
 */
#include "platform/services/local/journal.h"

#include <fstream>

#include "base/log.h"
#include "platform/services/json_file.h"

namespace fennick {

void Journal::Add(DateTime time, JournalEntry entry) {
    Json line = {{"time", time.ToString()}, {entry.kind, entry.name}};
    for (const EventParameter& parameter : entry.parameters) {
        std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
    }
    // The line is written before `entry` is moved from. An entry without parameters gets no
    // "parameters" key.
    Append(ToJsonText(line) + '\n');

    recent.push_back(std::move(entry));
    if (recent.size() > kMaxRecent) recent.pop_front();
}

std::vector<std::string> Journal::GetRecentNames(std::string_view kind) const {
    std::vector<std::string> names;
    for (const JournalEntry& entry : recent) {
        if (entry.kind == kind) names.push_back(entry.name);
    }
    return names;
}

void Journal::Append(const std::string& line) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // A file of 262,100 bytes and a line of 100 pass the limit of 262,144, so the file is renamed
    // first and the line starts a new one. When there is no file yet, `error` is set and nothing
    // is renamed.
    if (!error && size + line.size() > kMaxFileBytes) std::filesystem::rename(file, file.string() + ".old", error);

    std::ofstream stream(file, std::ios::app);
    if (!(stream << line << std::flush) && !std::exchange(failed, true)) {
        Log::Warning("Cannot write to {}", file.string());
    }
}

}  // namespace fennick
