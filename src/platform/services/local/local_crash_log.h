#pragma once

#include "platform/services/crash_log_service.h"
#include "platform/services/local/journal.h"
#include "platform/services/local/stand_in.h"

namespace fennick {

/// Writes what it is given to crash_log.jsonl in the data folder.
class LocalCrashLog : public CrashLogService, public StandIn {
public:
    using StandIn::StandIn;

    void LogMessage(std::string_view message) override { journal.Add(GetUtcNow(), {"message", std::string(message)}); }
    void LogException(const std::exception& error) override { journal.Add(GetUtcNow(), {"exception", error.what()}); }

    Journal journal{InDataFolder("crash_log.jsonl")};
};

}  // namespace fennick
