#pragma once

#include <deque>
#include <filesystem>

#include "base/date_time.h"
#include "platform/services/event_parameter.h"

namespace fennick {

/// One thing that a stand-in would have sent.
struct JournalEntry {
    /// "event", "userProperty", "adRevenue", "message" or "exception".
    std::string kind;
    std::string name;
    EventParameters parameters;

    bool operator==(const JournalEntry&) const = default;
};

/// A file of JSON lines that cannot grow without end: when full it becomes "<name>.old", replacing the last such.
class Journal {
public:
    static constexpr size_t kMaxFileBytes = size_t{256} * 1024;
    static constexpr size_t kMaxRecent = 200;

    explicit Journal(std::filesystem::path file) : file(std::move(file)) {}

    /// Trouble with the disk is logged once, and costs only the line.
    void Add(DateTime time, JournalEntry entry);

    /// This run's latest entries, oldest first.
    const std::deque<JournalEntry>& GetRecent() const { return recent; }
    /// The names of the recent entries of one kind.
    std::vector<std::string> GetRecentNames(std::string_view kind = "event") const;
    void ClearRecent() { recent.clear(); }

private:
    void Append(const std::string& line);

    std::filesystem::path file;
    std::deque<JournalEntry> recent;
    bool failed = false;
};

}  // namespace fennick
