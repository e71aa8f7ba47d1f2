#pragma once

#include <optional>
#include <string>

#include "game/shell/records/data_level.h"
#include "game/shell/records/stats.h"

namespace fennick {

/// The stored form of the role game's records.
namespace RecordJson {

std::string Write(const DataLevel& record);
std::string Write(const Stats& record);

// A blank text or "null" reads as nothing. A text that is not the record's JSON is logged, and reads as the default
// record; a member that is missing keeps its default.
std::optional<DataLevel> ReadDataLevel(std::string_view text);
std::optional<Stats> ReadStats(std::string_view text);

}  // namespace RecordJson

}  // namespace fennick
